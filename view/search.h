// Finding the search text in an article, and the two headings the location banner names.
#pragma once

#include "archive/markup.h"
#include "platform/system/types.h"

// The longest search text; the stored field holds it and a 0 byte.
constexpr int SearchTextLimit = 33;

// Stores what was typed as the search text (AppSettings.SearchString), each UTF-16 unit as the
// byte of the same value, up to the first 0 unit or the limit. A unit above 0xFF is a character
// no article holds: the text is refused, nothing is stored, and the result is false.
bool StoreSearchText(const WCHAR* typed);
// Why such a text is refused, in the Search dialog and on the command line alike.
constexpr const WCHAR* SearchTextRefused =
    u"The search text holds a character outside Latin-1, which no article contains.";

// The offset of the first match of the search text (AppSettings.SearchString, compared as the
// MatchCase flag says) at or after `limit`, or 0 when there is none. A match lies inside one
// record's text; the style and layout bytes are never searched.
WORD FindInArticle(const ArticleText* text, int limit);

// The offset of the last match, by the same rules, that starts before `limit`, or 0 when there is
// none: searching backwards.
WORD FindLastInArticle(const ArticleText* text, int limit);

// The first position in the 0-terminated haystack where the needle matches, ASCII letters
// compared without case and every other byte exactly; none when there is no match.
const BYTE* FindNoCase(const BYTE* haystack, const BYTE* needle);

struct HeadingLine {
    const BYTE* text; // none when absent
    int length;       // 0 when absent
};
struct ArticleHeadings {
    HeadingLine book;    // the first record's text when its style is BookHeadingStyle
    HeadingLine portion; // the next record's text when its style is PortionHeadingStyle
};

ArticleHeadings ReadHeadings(const ArticleText* text);
