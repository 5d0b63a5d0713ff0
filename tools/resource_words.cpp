/*
 * Breaks a source into statements and feeds them one by one to the caller's function.
 * ForEachStatement splits each line into words with SplitWords and stops at the first failure, so
 * statements before it have already been handed over.
 */
#include "tools/resource_words.h"

#include <charconv>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Quotes count only at the start of a word: a"b stays one word, while "" gives an empty one. A
// closing quote ends its word even when no space follows.
bool SplitWords(std::string_view line, ResourceWords* words) {
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
        } else if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                return false;
            }
            words->emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            const std::size_t start = i;
            while (i < line.size() && !IsSpace(line[i])) {
                ++i;
            }
            words->emplace_back(line.substr(start, i - start));
        }
    }
    return true;
}

} // namespace

bool ForEachStatement(
    std::string_view source,
    const std::function<bool(const ResourceWords& words, SourceError* error)>& take,
    SourceError* error) {
    int number = 0;
    for (std::string_view line : SplitLines(source)) {
        ++number;
        // IsCommentLine looks at the first character only, so leading blanks are cut off first and
        // an indented # still starts a comment.
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || IsCommentLine(line.substr(first))) {
            continue;
        }
        ResourceWords words;
        if (!SplitWords(line, &words)) {
            return Fail(number, "unterminated quote", error);
        }
        if (!take(words, error)) {
            error->line = number;
            return false;
        }
    }
    return true;
}

bool ParseResourceNumber(std::string_view word, long lowest, long highest, long* value) {
    long number = 0;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The end test refuses trailing characters, as in "12x". On failure *value keeps what it had.
    if (failure != std::errc() || end != word.data() + word.size() || number < lowest ||
        number > highest) {
        return false;
    }
    *value = number;
    return true;
}
