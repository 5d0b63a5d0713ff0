/*
 * Passes the focus change to the system, converting the handles both ways.
 */
#include "platform/windows/window_focus.h"
#include "platform/win32/windows_api.h"

HWND SetFocus(HWND window) {
    return Ours(win::SetFocus(Real(window)));
}
