// What a screen reader learns about a window whose client area the program draws itself. Only the
// program knows what it drew, so it registers, for such a window, its role and a procedure that
// gives the text; the platform hands both to Qt's accessibility support (and so to AT-SPI and
// Orca) and tells listeners when the text changes, which it notices whenever the window is
// painted again.
#pragma once

#include "platform/types.h"

#include <string>

enum class AccessibleRole {
    Document, // one text, read as a whole; the caret stands at the start of what is on screen
    List,     // one entry a line; the caret line is the current entry
};

struct AccessibleContent {
    std::u16string text; // lines end with "\n"
    int caret = 0;       // a character offset for a document, a line for a list
};

using AccessibleContentProc = void (*)(HWND window, AccessibleContent* content);

// From now on the window's client area is of that role and its text is what the procedure gives.
void ExposeClientArea(HWND window, AccessibleRole role, AccessibleContentProc content);
