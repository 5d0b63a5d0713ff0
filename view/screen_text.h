// The article as a screen reader reads it, and as both platforms' accessibility support serve it:
// a paragraph or a rule a line, rows as the view draws them, the caret at the reading position,
// the selection, the font and colour of every stretch, the headings with their levels, and what
// the location banner covers.
#pragma once

#include "platform/accessibility/accessibility.h"
#include "view/reader_view.h"

#include <vector>

// A line of the text: a paragraph that takes rows on screen, or a rule, which reads as its
// hyphens. Empty paragraphs and rules of no length take no row and are left out.
struct ScreenLine {
    int start;        // in the text
    int length;       // without its line end
    int articleStart; // text offset of its first character in the article (a rule: its record's)
    BYTE style;
};

std::vector<ScreenLine> ScreenLines(const ReaderView& view);

// Between the article's offsets and the text's. An article offset between lines gives the start
// of the next line, one after the last line -1; a text offset on a line end gives the offset after
// its line's last character, one on a rule the rule's, one after the text -1.
int ScreenOffsetOf(const std::vector<ScreenLine>& lines, int articleOffset);
int ArticleOffsetOf(const std::vector<ScreenLine>& lines, int screenOffset);

// Where the reader is: the first character of the top row on screen, or of the first text row
// below it when that is a rule. -1 without rows.
int ReadingPosition(ReaderView* view);

// Everything but the caret, which the main view keeps (see accessible_text.h).
void ReadScreenText(ReaderView* view, AccessibleContent* content);
