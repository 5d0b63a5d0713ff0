/*
 * Shared helpers for reading line-based sources and reporting their faults. SplitLines cuts the
 * text into views, the checks look at single lines or digit pairs, and a failed text check goes
 * through Fail into a SourceError that FormatSourceError prints. The views point into the caller's
 * text, which must outlive them.
 */
#include "tools/source_text.h"

#include <cstdio>

std::string FormatSourceError(std::string_view file, const SourceError& error) {
    std::string text(file);
    if (error.line > 0) {
        text += ':' + std::to_string(error.line);
    }
    return text + ": " + error.message;
}

// A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b". A carriage return stays in
// its line.
std::vector<std::string_view> SplitLines(std::string_view source) {
    std::vector<std::string_view> lines;
    while (!source.empty()) {
        const std::size_t end = source.find('\n');
        lines.push_back(source.substr(0, end));
        source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
    }
    return lines;
}

bool IsCommentLine(std::string_view line) {
    return !line.empty() && line.front() == '#';
}

// The result is false in every case, so a check can record its fault and return in one statement.
bool Fail(int line, std::string message, SourceError* error) {
    *error = {line, std::move(message)};
    return false;
}

bool CheckTextLine(std::string_view line, int number, SourceError* error) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        // This also refuses tabs and the carriage return of a CRLF line ending.
        if (c < 0x20 || c > 0x7E) {
            char message[96];
            std::snprintf(message, sizeof message,
                          "byte 0x%02X in column %zu is not printable ASCII", c, i + 1);
            return Fail(number, message, error);
        }
    }
    // front and back need at least one character, so an empty line is accepted before they are
    // called.
    if (line.empty()) {
        return true;
    }
    if (line.front() == ' ') {
        return Fail(number, "leading space", error);
    }
    if (line.back() == ' ') {
        return Fail(number, "trailing space", error);
    }
    const std::size_t doubled = line.find("  ");
    if (doubled != std::string_view::npos) {
        return Fail(number, "doubled space in column " + std::to_string(doubled + 1), error);
    }
    return true;
}

bool ParseHexByte(std::string_view digits, unsigned char* value) {
    if (digits.size() != 2) {
        return false;
    }
    unsigned result = 0;
    for (char c : digits) {
        unsigned digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else {
            return false;
        }
        // "3F" gives 3 * 16 + 15 = 63.
        result = result * 16 + digit;
    }
    *value = static_cast<unsigned char>(result);
    return true;
}
