// The main window's scroll bar and wheel, turned into moves of the main view.
#pragma once

#include "platform/system/types.h"

LRESULT OnVerticalScroll(HWND window, WPARAM wParam, LPARAM lParam);
LRESULT OnMouseWheel(HWND window, WPARAM wParam);
