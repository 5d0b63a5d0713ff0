/*
 * Parses article numbers strictly and loads articles, reporting failures on standard error for the
 * caller to act on.
 */
#include "cli/article_number.h"
#include "archive/archive.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int FirstArticleNumber = 1;
constexpr int LastArticleNumber = 60;

} // namespace

bool ParseNumberInRange(const char* text, int low, int high, int* number) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would reject
    // a good number.
    errno = 0;
    long value = std::strtol(text, &end, 10);
    // Empty text leaves end at text, and "12x" leaves it at the x; both fail with *number
    // untouched.
    if (end == text || *end != 0 || errno != 0 || value < low || value > high) {
        return false;
    }
    *number = static_cast<int>(value);
    return true;
}

bool ParseArticleNumber(const char* text, int* number) {
    if (ParseNumberInRange(text, FirstArticleNumber, LastArticleNumber, number)) {
        return true;
    }
    std::fprintf(stderr, "lumera-cli: no article %s (%d-%d)\n", text, FirstArticleNumber,
                 LastArticleNumber);
    return false;
}

ArticleText* LoadArticleOrReport(int number) {
    ArticleText* text = LoadArticle(number);
    if (!text) {
        std::fprintf(stderr, "lumera-cli: there is no article %d\n", number);
    }
    return text;
}
