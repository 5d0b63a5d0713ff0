// A passage of the article selected with the mouse: the text offset under a point of the view,
// the word around an offset, and the selection's drawing over the rows painted.
#pragma once

#include "view/reader_view.h"

// The text offset of the character boundary at the point: on a row, the boundary left of the
// character the point is in (a rule row gives its own offset); above the rows drawn, the first
// row's start; below them, the last drawn row's end. 0 without text or rows.
WORD TextOffsetAt(ReaderView* view, int x, int y);

// The word of the paragraph around the offset, as the offsets of its first character and just
// after its last. Letters, digits, apostrophes and hyphens make words; an offset on anything else
// gives that one character.
void WordAround(const ReaderView& view, WORD offset, WORD* start, WORD* end);

// Selects the characters from the smaller to the larger offset; equal offsets select nothing.
void SelectPassage(ReaderView* view, WORD from, WORD to);
bool HasSelection(const ReaderView& view);

// The selection grown or shrunk by rows from the keyboard: its end goes to the end of the row
// below (rows > 0) or above the row holding its last character, never before its start. Without
// a selection, the first text row on screen is selected. Whether anything changed.
bool SelectByRows(ReaderView* view, int rows);
