// What the article and index sources share: reading them line by line, the rules every line of
// text obeys, and the way a fault is reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SourceError {
    int line = 0; // 1-based; 0 when the fault belongs to the whole file
    std::string message;
};

// "file:line: message", as compilers report, so editors can jump to the spot.
std::string FormatSourceError(std::string_view file, const SourceError& error);

// The lines of a source, without their line feeds; a last line without one counts too.
std::vector<std::string_view> SplitLines(std::string_view source);

bool IsCommentLine(std::string_view line);

// Printable ASCII only, with no space at either end and never two in a row.
bool CheckTextLine(std::string_view line, int number, SourceError* error);

bool Fail(int line, std::string message, SourceError* error);

// Reads exactly two hex digits.
bool ParseHexByte(std::string_view digits, unsigned char* value);
