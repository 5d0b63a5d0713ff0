#include "shell/scroll_requests.h"
#include "platform/bars/scroll_bar.h"
#include "platform/windows/window.h"
#include "view/reader_view.h"

int ScrollBarAmount(WPARAM wParam, const ReaderView* view) {
    if (!view) {
        return 0;
    }
    const int thumb = static_cast<short>(HIWORD(wParam));
    switch (LOWORD(wParam)) {
    case SB_LINEUP: return -1;
    case SB_LINEDOWN: return 1;
    case SB_PAGEUP: return 1 - view->RowsDrawn;
    case SB_PAGEDOWN: return view->RowsDrawn - 1;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return thumb - view->ScrollPos;
    case SB_TOP: return -view->ScrollPos;
    // The scroll bar's own menu's Bottom has always moved one row, as the line request does; the
    // End key is the way to the end.
    case SB_BOTTOM: return 1;
    default: return 0;
    }
}

int WheelAmount(WPARAM wParam) {
    // Integer division drops the part of a notch: 240 gives -2, 60 gives 0.
    return static_cast<short>(HIWORD(wParam)) / -WHEEL_DELTA;
}
