#include "shell/window_placement.h"
#include "platform/system/monitor.h"
#include "platform/windows/window.h"
#include "state/settings_store.h"

#include <algorithm>
#include <cstdint>

namespace {

// Room for the menu, the toolbar and a few lines of an article.
constexpr LONG SmallestWidth = 320;
constexpr LONG SmallestHeight = 240;

struct Placement {
    LONG left, top, width, height;
};

// A stored show state that would leave the window off the screen (hidden, minimized, unknown)
// gives the normal one.
int ShowCommandThatShows(LONG stored) {
    switch (stored) {
    case SW_SHOWNORMAL:
    case SW_SHOWMAXIMIZED:
    case SW_SHOWNOACTIVATE:
    case SW_SHOW:
    case SW_SHOWNA:
    case SW_RESTORE:
    case SW_SHOWDEFAULT: return static_cast<int>(stored);
    default: return SW_SHOWNORMAL;
    }
}

// One side of the window along one axis of the work area: as long as the area allows and at
// least the smallest size, then moved as little as it takes to lie wholly inside. A window
// stretched from edge to edge is a little wider than the work area where the system counts
// invisible resize borders in, and comes back as wide as the area, not maximized.
void FitSpan(LONG* start, LONG* length, LONG smallest, LONG areaStart, LONG areaEnd) {
    const std::int64_t room = std::max<std::int64_t>(std::int64_t{areaEnd} - areaStart, 1);
    const std::int64_t fitted =
        std::clamp<std::int64_t>(*length, std::min<std::int64_t>(smallest, room), room);
    const std::int64_t placed =
        std::clamp<std::int64_t>(*start, areaStart, areaStart + room - fitted);
    *start = static_cast<LONG>(placed);
    *length = static_cast<LONG>(fitted);
}

LONG EndOf(LONG start, LONG length) {
    return static_cast<LONG>(
        std::min<std::int64_t>(std::int64_t{start} + std::max(length, 0), INT32_MAX));
}

bool WorkAreaOf(HMONITOR monitor, RECT* area) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!monitor || !GetMonitorInfoW(monitor, &info)) {
        return false;
    }
    *area = info.rcWork;
    return true;
}

// The work area of the screen the rectangle lies on most, or of the nearest screen when it lies
// on none (a screen since removed, a position far off), taken together with the work areas of
// the screens its quarters lie on: a window placed across two screens stays across them.
bool WorkAreaFor(const RECT& wanted, RECT* area) {
    if (!WorkAreaOf(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), area)) {
        return false;
    }
    const LONG middleX = static_cast<LONG>((std::int64_t{wanted.left} + wanted.right) / 2);
    const LONG middleY = static_cast<LONG>((std::int64_t{wanted.top} + wanted.bottom) / 2);
    const RECT quarters[] = {{wanted.left, wanted.top, middleX, middleY},
                             {middleX, wanted.top, wanted.right, middleY},
                             {wanted.left, middleY, middleX, wanted.bottom},
                             {middleX, middleY, wanted.right, wanted.bottom}};
    for (const RECT& quarter : quarters) {
        RECT other{};
        if (WorkAreaOf(MonitorFromRect(&quarter, MONITOR_DEFAULTTONULL), &other)) {
            area->left = std::min(area->left, other.left);
            area->top = std::min(area->top, other.top);
            area->right = std::max(area->right, other.right);
            area->bottom = std::max(area->bottom, other.bottom);
        }
    }
    return true;
}

// The stored rectangle, brought wholly onto the work area of the screens it lies on.
Placement FitOnScreen(LONG left, LONG top, LONG width, LONG height) {
    Placement placement{left, top, width, height};
    const RECT wanted{left, top, EndOf(left, width), EndOf(top, height)};
    RECT area{};
    if (!WorkAreaFor(wanted, &area)) {
        return placement;
    }
    FitSpan(&placement.left, &placement.width, SmallestWidth, area.left, area.right);
    FitSpan(&placement.top, &placement.height, SmallestHeight, area.top, area.bottom);
    return placement;
}

// A window left where the system put it learns its size now, while hidden, as a moved one does.
// Windows sends the first size message only as it shows the window, after the frame and its
// scroll bar are drawn: a scroll bar set for the article laid out before would be drawn there,
// then drawn again at once for the article laid out at the window's size.
void TellSizeBeforeShowing(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    SendMessageW(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

} // namespace

void RestoreWindowPlacement(HWND window, int showCommand) {
    LONG top = ReadSettingNumber(u"Top", 0);
    LONG left = ReadSettingNumber(u"Left", 0);
    LONG width = ReadSettingNumber(u"Width", 0);
    LONG height = ReadSettingNumber(u"Height", 0);
    const int showCmd = ShowCommandThatShows(ReadSettingNumber(u"showCmd", showCommand));
    // The window is maximized only when it was stored so; its normal place is fitted all the
    // same, so that Restore gives a window on the screen.
    if (width > 0 || height > 0) {
        const Placement placement = FitOnScreen(left, top, width, height);
        MoveWindow(window, placement.left, placement.top, placement.width, placement.height, TRUE);
    } else if (showCmd != SW_SHOWMAXIMIZED) {
        TellSizeBeforeShowing(window);
    }
    ShowWindow(window, showCmd);
}
void SaveWindowPlacement(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    RECT rect{};
    GetWindowPlacement(window, &placement);
    GetWindowRect(window, &rect);
    // A window closed while minimized comes back the way it was before it was minimized; its
    // rectangle here is the one it had on screen.
    UINT showCmd = placement.showCmd;
    if (showCmd == SW_SHOWMINIMIZED) {
        showCmd = (placement.flags & WPF_RESTORETOMAXIMIZED) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    }
    LONG top = rect.top;
    LONG left = rect.left;
    const RECT& normal = placement.rcNormalPosition;
    if (showCmd == SW_SHOWMAXIMIZED) {
        // The maximized window's corner plus its frame is the work area's corner, from which the
        // normal position is counted.
        top += GetSystemMetrics(SM_CYFRAME) + normal.top;
        left += GetSystemMetrics(SM_CXFRAME) + normal.left;
    }
    WriteSettingNumber(u"Top", top);
    WriteSettingNumber(u"Left", left);
    WriteSettingNumber(u"Width", normal.right - normal.left);
    WriteSettingNumber(u"Height", normal.bottom - normal.top);
    WriteSettingNumber(u"showCmd", static_cast<LONG>(showCmd));
}
