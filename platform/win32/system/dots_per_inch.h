// Inside the win32 backend: the resolution a window is drawn at. A program that follows each
// screen's resolution (the manifest says so) is told the system's by GetDeviceCaps, so a window's
// own is asked of the window where the system can tell it (Windows 10 and later, Wine).
#pragma once

#include "platform/win32/windows_api.h"

constexpr int OrdinaryDotsPerInch = 96;

// The window's dots per inch; the system's for none, or where the system cannot tell.
int WindowDotsPerInch(win::HWND window);
