/*
 * Copies the main view's scroll limit and position into a window's vertical scroll bar, unless no
 * scroll bar flag is set.
 */
#include "view/scroll_bar_sync.h"

#include "platform/bars/scroll_bar.h"
#include "state/app_settings.h"
#include "view/reader_view.h"

void UpdateScrollBar(HWND window) {
    const ReaderView* view = AppSettings.View;
    if (!(AppSettings.Flags & (ScrollBarShown | ScrollBarLeft)) || !view) {
        return;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_POS;
    info.nMin = 0;
    info.nMax = view->MaxScroll;
    // Ignored, since the mask has no SIF_PAGE.
    info.nPage = 0;
    info.nPos = view->ScrollPos;
    SetScrollInfo(window, SB_VERT, &info, TRUE);
}
