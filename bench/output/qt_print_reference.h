// The reference the printing benchmark measures against: Qt printing the same text as the
// reader does, on its own.
#pragma once

#include "archive/markup.h"

#include <QString>

// Lays the article's text paragraphs out with QTextLayout in `face` at the sizes and weights of
// their styles from `points`, an inch inside the paper on every side, and paints them onto exactly
// `pages` pages of a 300 dpi PDF file (QPrinter, the platform's usual paper), the lines shared out
// evenly, each page with the header and a footer of copyright and page number in 8 points. Gives
// the lines laid out. Rules, gaps and alignment are left out, so Qt has a little less to do than
// the reader.
int PrintWithQt(const ArticleText* text, const QString& face, int points, int pages,
                const QString& file);
