// The left button over the main view: every click that is no drag turns a page, both clicks of a
// double-click included; a drag selects a passage, and a drag from the second press of a
// double-click selects by whole words. The selection, once
// made, is the desktop's primary selection too.
#pragma once

#include "platform/system/types.h"

LRESULT OnLeftButtonDown(HWND window, LPARAM position);
LRESULT OnMouseMove(HWND window, WPARAM keys, LPARAM position);
LRESULT OnLeftButtonUp(HWND window, LPARAM position);
LRESULT OnLeftButtonDoubleClick(HWND window, LPARAM position);

// Drops the selection and draws the view without it; nothing when there is none.
void ClearSelection(HWND window);

// Shift+Down and Shift+Up: the selection grows or shrinks by a row, the view following its end.
void SelectRowsFromKeyboard(HWND window, int rows);
