// The mouse capture. Qt already gives a widget every move and the release of a button pressed on
// it, wherever the pointer goes, which is all the capture is used for; the window is only noted.
#include "platform/windows/window.h"

namespace {

HWND captured = nullptr;

} // namespace

HWND SetCapture(HWND window) {
    HWND before = captured;
    captured = window;
    return before;
}

BOOL ReleaseCapture() {
    captured = nullptr;
    return TRUE;
}
