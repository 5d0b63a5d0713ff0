/*
 * Both handlers turn a message into an amount of movement and act on AppSettings.View or the main
 * view; an amount of 0 neither scrolls from the bar nor zooms.
 */
#include "shell/view_input.h"
#include "platform/bars/scroll_bar.h"
#include "platform/windows/window.h"
#include "shell/scroll_requests.h"
#include "shell/zoom.h"
#include "state/app_settings.h"
#include "view/main_view.h"
#include "view/scroll_bar_sync.h"

LRESULT OnVerticalScroll(HWND window, WPARAM wParam, LPARAM lParam) {
    const int amount = ScrollBarAmount(wParam, AppSettings.View);
    if (amount != 0) {
        ScrollViewOnWindow(window, AppSettings.View, amount);
    }
    // Comes before UpdateScrollBar, so that the bar is set last, after the default handling.
    DefWindowProcW(window, WM_VSCROLL, wParam, lParam);
    if (amount != 0) {
        UpdateScrollBar(window);
    }
    return 1;
}

// With Ctrl held the wheel zooms: a turn away from the reader makes the text larger.
LRESULT OnMouseWheel(HWND window, WPARAM wParam) {
    const int rows = WheelAmount(wParam);
    if (LOWORD(wParam) & MK_CONTROL) {
        if (rows != 0) {
            // One step a message, however far the wheel turned: -3 rows gives +1.
            ZoomText(window, rows < 0 ? +1 : -1);
        }
        return 0;
    }
    ScrollMainView(window, rows);
    return 0;
}
