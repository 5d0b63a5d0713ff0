// Where the characters of the article stand in the view, for tools that follow the text on the
// screen (magnifiers, a screen reader's mouse review). Only rows on screen are looked at.
#pragma once

#include "view/reader_view.h"

// The cell of the character at a text offset of the article: its left edge and advance across,
// its row's height down. False when it is not drawn on screen (off screen, a space a line was
// broken at, the hidden part of a label).
bool CharacterCell(ReaderView* view, int offset, RECT* cell);

// The text offset of the character drawn at the point, or -1.
int CharacterAtPoint(ReaderView* view, int x, int y);
