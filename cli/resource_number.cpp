/*
 * Checks a resource number in two steps, form and then range, and puts a failed load into words.
 * Callers keep the steps apart so that a malformed argument gets the usage line and a well-formed
 * but unknown number gets its own message.
 */
#include "cli/resource_number.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

bool ParseResourceNumber(const char* text, int* number) {
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // In order: no digits at all, something after the number as in "12x", a value too large for
    // long, and a value that fits long but not int, which matters where long has 64 bits.
    if (end == text || *end != '\0' || errno != 0 || value < INT_MIN || value > INT_MAX) {
        return false;
    }
    *number = static_cast<int>(value);
    return true;
}

bool IsResourceNumber(int number) {
    return (number >= 1 && number <= 60) || number == IndexArticleNumber;
}

namespace {

const char* Reason(ArchiveError error) {
    switch (error) {
    case ArchiveNotFound: return "no such resource";
    case ArchiveNoData: return "the resource is empty or there is not enough memory";
    case ArchiveBadHeader: return "the resource's header is damaged";
    case ArchiveBadBlock: return "the resource's block is empty";
    case ArchiveBufferError: return "the resource's compressed block is damaged";
    }
    return "unknown failure";
}

} // namespace

void ReportLoadFailure(int number, const ArchiveError* error) {
    if (!error) {
        std::fprintf(stderr, "lumera-cli: %d is not an article number (1 to 60, or 31767)\n",
                     number);
        return;
    }
    std::fprintf(stderr, "lumera-cli: article %d (resource %d) cannot be loaded: %s\n", number,
                 ArticleResourceId(number), Reason(*error));
}
