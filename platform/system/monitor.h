// The screens a window can be on, and the part of each that windows may take (the work area:
// the screen less the desktop's panels).
#pragma once

#include "platform/system/types.h"

constexpr DWORD MONITOR_DEFAULTTONULL = 0;
constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;

struct MONITORINFO {
    DWORD cbSize; // sizeof(MONITORINFO)
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags; // MONITORINFOF_PRIMARY for the primary screen
};

constexpr DWORD MONITORINFOF_PRIMARY = 0x00000001;

// The screen that holds most of the rectangle (screen coordinates). When no screen holds any of
// it: none, the primary screen or the screen nearest to it, as the flags ask.
HMONITOR MonitorFromRect(const RECT* rect, DWORD flags);
BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info); // FALSE for a screen that is gone
