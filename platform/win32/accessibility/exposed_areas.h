// Inside the win32 backend only: the client areas the program exposed, by window, with what
// screen readers were last told of each. The standard object and the UI Automation provider both
// read them.
#pragma once

#include "platform/win32/windows_api.h"

#include <map>

struct Exposure {
    AccessibleClientArea area;
    AccessibleContent last;   // as last painted, for telling readers what changed
    bool listFocused = false; // a list had the focus when last painted
};

std::map<win::HWND, Exposure>& ExposedWindows();

// What the program registered for a window's client area; none for a window not exposed.
const AccessibleClientArea* ExposedArea(win::HWND window);
