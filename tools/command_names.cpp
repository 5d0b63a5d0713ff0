/*
 * Replaces command names in menu and accelerator texts with their numbers. ResolveCommandNames
 * goes through the text line by line, FindCommandName picks the word that should hold a name for
 * that kind of text, and ParseCommand looks it up in a table built from the shared command list. A
 * line with no word in that place is copied as it is, while a word there that is not in the table
 * ends the work with an error.
 */
#include "tools/command_names.h"
#include "shell/command_list.h"

namespace {

struct NamedCommand {
    std::string_view name;
    WORD id;
};

// The name is turned into a string from the identifier itself, so the text must spell a command
// exactly as the list does, capitals included.
#define LUMERA_NAMED_COMMAND(name, id) {#name, id},
constexpr NamedCommand Commands[] = {LUMERA_COMMANDS(LUMERA_NAMED_COMMAND)};
#undef LUMERA_NAMED_COMMAND

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Where word `index` (0-based) of the line starts and how long it is, when it and the words before
// it are bare words; npos when the line has fewer.
std::size_t FindWord(std::string_view line, int index, std::size_t* length) {
    std::size_t i = 0;
    for (int word = 0;; ++word) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        // Only a quote at the start of a word ends the search; quoted text may hold blanks and
        // cannot be counted as words.
        if (i == line.size() || line[i] == '"') {
            return std::string_view::npos;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) {
            ++i;
        }
        if (word == index) {
            *length = i - start;
            return start;
        }
    }
}

// Where the command's name stands on the line, or npos for a line that names none.
std::size_t FindCommandName(std::string_view line, CommandText kind, std::size_t* length) {
    if (kind == CommandText::Accelerators) {
        return FindWord(line, 2, length);
    }
    std::size_t keywordLength = 0;
    const std::size_t keyword = FindWord(line, 0, &keywordLength);
    if (keyword == std::string_view::npos || line.substr(keyword, keywordLength) != "item") {
        return std::string_view::npos;
    }
    return FindWord(line, 1, length);
}

} // namespace

bool ParseCommand(std::string_view name, WORD* id) {
    for (const NamedCommand& command : Commands) {
        if (command.name == name) {
            *id = command.id;
            return true;
        }
    }
    return false;
}

bool ResolveCommandNames(std::string_view source, CommandText kind, std::string* resolved,
                         SourceError* error) {
    std::string text;
    int number = 0;
    for (std::string_view line : SplitLines(source)) {
        ++number;
        std::size_t length = 0;
        const std::size_t first = line.find_first_not_of(" \t\r");
        // Blank and comment lines are ruled out first, since a comment of three or more words
        // would otherwise look like an accelerator line.
        const std::size_t at = first == std::string_view::npos || IsCommentLine(line.substr(first))
                                   ? std::string_view::npos
                                   : FindCommandName(line, kind, &length);
        if (at == std::string_view::npos) {
            text.append(line);
        } else {
            WORD id = 0;
            const std::string_view name = line.substr(at, length);
            if (!ParseCommand(name, &id)) {
                // The result is stored only after the last line, so a failure here leaves the
                // caller's string unchanged.
                return Fail(number, "not a command: " + std::string(name), error);
            }
            // Only the name is replaced: in "item CommandAbout", the 12 characters from position 5
            // go, and the spacing and the rest of the line stay.
            text.append(line.substr(0, at))
                .append(std::to_string(id))
                .append(line.substr(at + length));
        }
        text += '\n';
    }
    *resolved = std::move(text);
    return true;
}
