// The index source: one record a line, in order, as "IDID SS LL text" (the IndexId as four hex
// digits, then the style and the level as two hex digits each). Lines beginning with # are
// comments; blank lines are skipped.
#pragma once

#include "tools/source_text.h"

#include <string_view>
#include <vector>

// The index's bytes: its records followed by the five-byte end record.
bool CompileIndex(std::string_view source, std::vector<unsigned char>* index, SourceError* error);
