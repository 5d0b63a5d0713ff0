#include "cli/article_options.h"
#include "cli/article_number.h"

#include <QString>

#include <cstring>

bool ParseArticleOptions(int argc, char** argv, int* article,
                         const std::function<bool(const char* option, const char* value)>& option) {
    if (argc < 2 || !ParseArticleNumber(argv[1], article)) {
        return false;
    }
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc || !option(argv[i], argv[i + 1])) {
            return false;
        }
    }
    return true;
}

bool ParseFaceName(const char* text, FontChoice* font) {
    QString face = QString::fromUtf8(text);
    if (face.size() > 31) {
        return false;
    }
    std::memcpy(font->FontName, face.utf16(), static_cast<std::size_t>(face.size()) * 2);
    font->FontName[face.size()] = 0;
    return true;
}
