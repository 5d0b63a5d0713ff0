#include "cli/article_number.h"
#include "archive/archive.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

bool ParseNumberInRange(const char* text, int low, int high, int* number) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != 0 || errno != 0 || value < low || value > high) {
        return false;
    }
    *number = static_cast<int>(value);
    return true;
}

ArticleText* LoadArticleOrReport(int number) {
    ArticleText* text = LoadArticle(number);
    if (!text) {
        std::fprintf(stderr, "lumera-cli: there is no article %d\n", number);
    }
    return text;
}
