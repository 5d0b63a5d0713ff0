// Inside the win32 backend: windows shown over the whole screen, and the place each comes back
// to. While a window is full screen, its placement and rectangle are asked of its normal place,
// also while it is being destroyed, when the reader stores where it was.
#pragma once

#include "platform/win32/windows_api.h"

// What a window shown full screen comes back to.
struct NormalWindow {
    win::WINDOWPLACEMENT placement;
    win::RECT rect;
    win::LONG_PTR style;
};

// The normal place of a window shown full screen; none for another window.
const NormalWindow* NormalPlaceOf(win::HWND window);

// A window that is gone is no longer full screen (called at its last message).
void ForgetFullScreen(win::HWND window);
