/*
 * Reads the arguments of the article-drawing subcommands two at a time, and checks a face name's
 * length before it goes into its fixed-size field.
 */
#include "cli/article_options.h"
#include "cli/article_number.h"
#include "cli/text_codec.h"

#include <cstring>

bool ParseArticleOptions(int argc, char** argv, int* article,
                         const std::function<bool(const char* option, const char* value)>& option) {
    if (argc < 2 || !ParseArticleNumber(argv[1], article)) {
        return false;
    }
    for (int i = 2; i < argc; i += 2) {
        // A trailing option without a value makes i + 1 equal argc, so the parse fails before
        // argv[i + 1] is used.
        if (i + 1 >= argc || !option(argv[i], argv[i + 1])) {
            return false;
        }
    }
    return true;
}

bool ParseFaceName(const char* text, FontChoice* font) {
    std::u16string face = Utf16FromArgument(text);
    if (face.size() > 31) {
        return false;
    }
    std::memcpy(font->FontName, face.data(), face.size() * 2);
    // At most 31 units were copied, so the terminator lands at index 31 at the latest.
    font->FontName[face.size()] = 0;
    return true;
}
