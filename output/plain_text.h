// An article as plain UTF-16 text, as the clipboard receives it: one line per record, CR LF after
// each and a second CR LF after a record with a gap after it, a rule as a line of hyphens.
#pragma once

#include "archive/markup.h"

#include <cstddef>

// The size in bytes of a buffer that always holds the plain text and its 0 unit, from one scan of
// the article.
std::size_t PlainTextBufferBytes(const ArticleText* article);

// Writes the plain text and its 0 unit into [buffer, end). Gives the number of units written
// before the 0 unit, or -1 when the 0 unit would not lie before `end` (nothing after `end` is
// touched).
std::ptrdiff_t WritePlainText(const ArticleText* article, WCHAR* buffer, const WCHAR* end);

// The same for the text offsets from `from` up to but not including `to`: the characters of each
// record in that span, a record's line ends where the span goes on past its last character, a
// rule's hyphens where the span holds the whole rule.
std::ptrdiff_t WritePlainTextSpan(const ArticleText* article, WORD from, WORD to, WCHAR* buffer,
                                  const WCHAR* end);
