// The main view as a screen reader reads it.
#pragma once

#include "platform/accessibility.h"
#include "platform/types.h"

// The current article as plain text, one paragraph a line (rules left out), named by its
// portion, with its headings, the search match as the selection and the caret at the match's
// start, or else at the first character on screen.
void MainViewContent(HWND window, AccessibleContent* content);

// A character of that plain text on screen, and the character at a point, as the view draws them.
bool MainViewCharacterExtent(HWND window, int offset, RECT* extent);
int MainViewOffsetAtPoint(HWND window, POINT point);

// Makes the window's client area a document read through the procedures above.
void ExposeMainView(HWND window);
