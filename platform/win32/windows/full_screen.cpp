/*
 * Spreads a top-level window over its whole monitor and brings it back. An entry in the map marks
 * a window as full screen and holds the style and placement to restore, so asking twice for the
 * same state changes nothing. ForgetFullScreen drops the entry without restoring the window.
 */
#include "platform/win32/windows/full_screen.h"
#include "platform/windows/window.h"

#include <map>

namespace {

std::map<win::HWND, NormalWindow>& FullScreenWindows() {
    static std::map<win::HWND, NormalWindow> windows;
    return windows;
}

void EnterFullScreen(win::HWND window) {
    NormalWindow normal{};
    normal.placement.length = sizeof normal.placement;
    win::GetWindowPlacement(window, &normal.placement);
    win::GetWindowRect(window, &normal.rect);
    normal.style = win::GetWindowLongPtrW(window, GWL_STYLE);
    win::MONITORINFO screen{};
    screen.cbSize = sizeof screen;
    win::GetMonitorInfoW(win::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &screen);
    // Stored before the style and size change, so messages sent during those calls already find
    // the window through NormalPlaceOf.
    FullScreenWindows()[window] = normal;
    win::SetWindowLongPtrW(window, GWL_STYLE, normal.style & ~(WS_CAPTION | WS_THICKFRAME));
    const win::RECT& area = screen.rcMonitor;
    win::SetWindowPos(window, nullptr, area.left, area.top, area.right - area.left,
                      area.bottom - area.top, SWP_FRAMECHANGED | SWP_SHOWWINDOW);
}

// The window must have an entry, as the iterator is used unchecked; SetWindowFullScreen makes sure
// of it.
void LeaveFullScreen(win::HWND window) {
    auto found = FullScreenWindows().find(window);
    NormalWindow normal = found->second;
    FullScreenWindows().erase(found);
    win::SetWindowLongPtrW(window, GWL_STYLE, normal.style);
    // Moves nothing: it makes the system work out the frame again for the restored style before
    // the placement is applied.
    win::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    win::SetWindowPlacement(window, &normal.placement);
}

} // namespace

const NormalWindow* NormalPlaceOf(win::HWND window) {
    auto found = FullScreenWindows().find(window);
    // The pointer leads into the map and is valid only until the window's entry is erased.
    return found != FullScreenWindows().end() ? &found->second : nullptr;
}

void ForgetFullScreen(win::HWND window) {
    FullScreenWindows().erase(window);
}

BOOL SetWindowFullScreen(HWND window, BOOL fullScreen) {
    win::HWND real = Real(window);
    if (!window || !win::IsWindow(real) || (win::GetWindowLongPtrW(real, GWL_STYLE) & WS_CHILD)) {
        return FALSE;
    }
    const bool shown = NormalPlaceOf(real) != nullptr;
    if (fullScreen && !shown) {
        EnterFullScreen(real);
    } else if (!fullScreen && shown) {
        LeaveFullScreen(real);
    }
    return TRUE;
}
