// The main view as a screen reader reads it.
#pragma once

#include "platform/accessibility.h"
#include "platform/types.h"

// The current article as plain text, one paragraph a line (rules left out), with the caret at
// the first character on screen.
void MainViewContent(HWND window, AccessibleContent* content);

// Makes the window's client area a document whose text is MainViewContent.
void ExposeMainView(HWND window);
