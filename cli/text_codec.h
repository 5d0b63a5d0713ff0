// Text crossing the command line: arguments in the system's encoding for them, standard output
// in UTF-8, and UTF-16 inside the program.
#pragma once

#include <cstddef>
#include <string>

std::u16string Utf16FromArgument(const char* argument);
std::string Utf8FromUtf16(const char16_t* text, std::size_t length);
