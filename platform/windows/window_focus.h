// The keyboard focus.
#pragma once

#include "platform/windows/window.h"

constexpr UINT WM_SETFOCUS = 0x0007; // wParam: the window that had the focus

// Gives the window the keyboard focus (when its top-level window is not active yet, it gets the
// focus as that window becomes active) and sends it WM_SETFOCUS at once. Gives the window that
// had the focus, or none.
HWND SetFocus(HWND window);
