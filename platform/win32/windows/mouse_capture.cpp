/*
 * Hands mouse capture to the system, converting only the window handles.
 */
#include "platform/win32/windows_api.h"

HWND SetCapture(HWND window) {
    return Ours(win::SetCapture(Real(window)));
}

BOOL ReleaseCapture() {
    return win::ReleaseCapture();
}
