// The search's scan: record by record, left to right, the part of each record's text at or after
// the limit.
#include "view/search.h"

#include "state/app_settings.h"

#include <cstring>

namespace {

bool SameIgnoringAsciiCase(BYTE a, BYTE b) {
    if (a == b) {
        return true;
    }
    // Only A to Z pair with a small letter; bytes from 0x80 up must be equal.
    return (a >= 'A' && a <= 'Z' && b == a + 0x20) || (b >= 'A' && b <= 'Z' && a == b + 0x20);
}

// Both searches stop at the haystack's first 0 byte, which keeps a match inside one record's text.
const BYTE* FindMatch(const BYTE* haystack, const BYTE* needle, bool matchCase) {
    if (matchCase) {
        return reinterpret_cast<const BYTE*>(std::strstr(reinterpret_cast<const char*>(haystack),
                                                         reinterpret_cast<const char*>(needle)));
    }
    return FindNoCase(haystack, needle);
}

} // namespace

const BYTE* FindNoCase(const BYTE* haystack, const BYTE* needle) {
    if (*haystack == 0) {
        return nullptr;
    }
    for (const BYTE* start = haystack; *start != 0; ++start) {
        const BYTE* h = start;
        const BYTE* n = needle;
        // The 0 that ends the haystack equals no needle byte still to be compared, so h cannot run
        // past the end.
        while (*n != 0 && SameIgnoringAsciiCase(*h, *n)) {
            ++h;
            ++n;
        }
        if (*n == 0) {
            return start;
        }
    }
    return nullptr;
}

WORD FindInArticle(const ArticleText* text, int limit) {
    const auto* needle = reinterpret_cast<const BYTE*>(AppSettings.SearchString);
    const bool matchCase = (AppSettings.Flags & MatchCase) != 0;
    for (const ParagraphRecord& record : ArticleRecords(text)) {
        if (record.length == 0) {
            continue;
        }
        // Matches starting before the limit are skipped: with text at offset 100 and a limit of
        // 103, the search begins at the record's fourth character. A limit beyond the record
        // leaves nothing to search.
        const BYTE* searched = record.text;
        while (*searched != 0 && searched - text < limit) {
            ++searched;
        }
        if (const BYTE* match = FindMatch(searched, needle, matchCase)) {
            return static_cast<WORD>(match - text);
        }
    }
    return 0;
}

// Repeats the forward search and keeps the latest hit below the limit. Going on from hit + 1 finds
// overlapping matches too: "aa" in "aaa" at offset 10 hits 10, then 11.
WORD FindLastInArticle(const ArticleText* text, int limit) {
    WORD last = 0;
    for (WORD hit = FindInArticle(text, 0); hit != 0 && hit < limit;
         hit = FindInArticle(text, hit + 1)) {
        last = hit;
    }
    return last;
}

// The results point into the article's own bytes, so they last only as long as the text. Without a
// book heading, the first record itself may supply the portion heading.
ArticleHeadings ReadHeadings(const ArticleText* text) {
    ArticleHeadings headings{{nullptr, 0}, {nullptr, 0}};
    ArticleRecords records(text);
    auto record = records.begin();
    if (record != records.end() && record->style == BookHeadingStyle) {
        headings.book = {record->text, record->length};
        ++record;
    }
    if (record != records.end() && record->style == PortionHeadingStyle) {
        headings.portion = {record->text, record->length};
    }
    return headings;
}
