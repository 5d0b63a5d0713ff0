#include "shell/window_placement.h"
#include "platform/window.h"
#include "state/settings_store.h"

void RestoreWindowPlacement(HWND window, int showCommand) {
    LONG top = ReadSettingNumber(u"Top", 0);
    LONG left = ReadSettingNumber(u"Left", 0);
    LONG width = ReadSettingNumber(u"Width", 0);
    LONG height = ReadSettingNumber(u"Height", 0);
    LONG showCmd = ReadSettingNumber(u"showCmd", showCommand);
    if (width > 0 || height > 0) {
        MoveWindow(window, left, top, width, height, TRUE);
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
