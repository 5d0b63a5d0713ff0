// The Windows resource-script statements for the user-interface sources in resources/ui/: the
// same menus, accelerator tables and dialog templates that the Qt build reads as text, written
// for windres. Every number is written out, so the script needs no header.
#pragma once

#include "platform/system/types.h"
#include "tools/source_text.h"

#include <string>
#include <string_view>

// A string literal of the resource script: quoted, with backslashes and quotes escaped.
std::string ScriptString(std::string_view text);

// Each writes the statement of resource `id` from its source, or gives false with the fault.
bool MenuScript(WORD id, std::string_view source, std::string* script, SourceError* error);
bool AcceleratorScript(WORD id, std::string_view source, std::string* script, SourceError* error);
bool DialogScript(WORD id, std::string_view source, std::string* script, SourceError* error);
