/*
 * Passes monitor queries to the system, converting handles and rectangles on the way; a null
 * argument or a cbSize other than the structure's own fails before the system is asked.
 */
#include "platform/system/monitor.h"
#include "platform/win32/windows_api.h"

static_assert(sizeof(MONITORINFO) == sizeof(win::MONITORINFO));

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags) {
    return rect ? FromReal<HMONITOR>(win::MonitorFromRect(Real(rect), flags)) : nullptr;
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info) {
    if (!monitor || !info || info->cbSize != sizeof(MONITORINFO)) {
        return FALSE;
    }
    return win::GetMonitorInfoW(ToReal<win::HMONITOR>(monitor),
                                reinterpret_cast<win::MONITORINFO*>(info));
}
