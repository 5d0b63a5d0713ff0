// The left button over the main view: a plain click turns a page, a drag selects a passage, a
// double-click selects a word and a drag after it goes on by whole words. The selection, once
// made, is the desktop's primary selection too.
#pragma once

#include "platform/types.h"

LRESULT OnLeftButtonDown(HWND window, LPARAM position);
LRESULT OnMouseMove(HWND window, WPARAM keys, LPARAM position);
LRESULT OnLeftButtonUp(HWND window, LPARAM position);
LRESULT OnLeftButtonDoubleClick(HWND window, LPARAM position);

// Drops the selection and draws the view without it; nothing when there is none.
void ClearSelection(HWND window);
