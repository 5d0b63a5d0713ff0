// Painting the main window: its white background below the toolbar and the main view.
#pragma once

#include "view/paint.h"

// The window's paint entry. Without a surface, brackets the work in BeginPaint and EndPaint.
void PaintWindow(HDC surface, HWND window, PaintFlags flags);

// Paints the window (the main window when none is given) at once, then updates its scroll bar.
void RepaintNow(HWND window, PaintFlags flags);
