// The main view as a screen reader reads it, from the text of screen_text.h: the caret follows
// the reading position, and a screen reader's requests for the caret, a selection or a stretch
// brought into view move the view.
#pragma once

#include "platform/accessibility/accessibility.h"
#include "platform/system/types.h"

// The text with its caret: at the start of a selection; after a move to another article, at the
// start of the portion's name; where a screen reader put it, until the view moves; else at the
// reading position.
void MainViewContent(HWND window, AccessibleContent* content);

// A character of that text on screen (not under the banner), and the character at a point.
bool MainViewCharacterExtent(HWND window, int offset, RECT* extent);
int MainViewOffsetAtPoint(HWND window, POINT point);

void MoveMainViewCaret(HWND window, int offset);
void SelectInMainView(HWND window, int start, int end);
void ScrollMainViewTo(HWND window, int start, int end);

// Makes the window's client area a document read through the procedures above.
void ExposeMainView(HWND window);
