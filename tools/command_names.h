// The commands the menu and accelerator texts name ("item CommandAbout ..."), looked up in the
// program's one list of commands, so that a name the program does not know fails the build.
#pragma once

#include "platform/system/types.h"
#include "tools/source_text.h"

#include <string>
#include <string_view>

// The identifier of the command of that name; false when there is none.
bool ParseCommand(std::string_view name, WORD* id);

// Which texts name commands, and where: a menu's item lines in their second word, each line of an
// accelerator table in its third.
enum class CommandText { Menu, Accelerators };

// The text with each command name replaced by its number, line for line, for the Qt build, which
// reads the texts as they stand. False at the first unknown name.
bool ResolveCommandNames(std::string_view source, CommandText kind, std::string* resolved,
                         SourceError* error);
