/*
 * Switches the window in and out of full screen, with ShowFullScreen changing the window, the
 * FullScreenShown flag and the menu's check mark together so that they agree.
 */
#include "shell/full_screen.h"
#include "platform/bars/menu.h"
#include "platform/windows/window.h"
#include "shell/commands.h"
#include "shell/menu_check.h"
#include "state/app_settings.h"

namespace {

void ShowFullScreen(HWND window, bool fullScreen) {
    SetWindowFullScreen(window, fullScreen ? TRUE : FALSE);
    if (fullScreen) {
        AppSettings.TransientFlags |= FullScreenShown;
    } else {
        // The complement is an int; cast back to a byte, it clears this one flag and keeps the
        // others.
        AppSettings.TransientFlags &= static_cast<BYTE>(~FullScreenShown);
    }
    SetMenuCheck(GetMenu(window), CommandFullScreen, fullScreen);
}

} // namespace

void ToggleFullScreen(HWND window) {
    ShowFullScreen(window, !(AppSettings.TransientFlags & FullScreenShown));
}

void LeaveFullScreen(HWND window) {
    if (AppSettings.TransientFlags & FullScreenShown) {
        ShowFullScreen(window, false);
    }
}
