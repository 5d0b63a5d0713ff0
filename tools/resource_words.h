// The statements of the user-interface sources in resources/ui/ (menus, accelerator tables and
// dialog templates): one a line, '#' starting a comment line, words split at spaces, and a word
// in double quotes that may hold spaces.
#pragma once

#include "tools/source_text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using ResourceWords = std::vector<std::string>;

// Hands each statement to `take` with its 1-based line number; blank and comment lines are passed
// over. False at the first line with an unterminated quote or that `take` refuses (it sets the
// error's message; the line number is filled in here).
bool ForEachStatement(
    std::string_view source,
    const std::function<bool(const ResourceWords& words, SourceError* error)>& take,
    SourceError* error);

// A decimal number from `lowest` to `highest`, and nothing else.
bool ParseResourceNumber(std::string_view word, long lowest, long highest, long* value);
