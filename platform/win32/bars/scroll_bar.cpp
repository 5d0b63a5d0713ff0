/*
 * Hands scroll settings to the system, which reads the caller's record in place.
 */
#include "platform/bars/scroll_bar.h"
#include "platform/win32/windows_api.h"

// The cast below needs matching records; a difference in size stops the build here.
static_assert(sizeof(SCROLLINFO) == sizeof(win::SCROLLINFO));

int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw) {
    return win::SetScrollInfo(Real(window), bar, reinterpret_cast<const win::SCROLLINFO*>(info),
                              redraw);
}
