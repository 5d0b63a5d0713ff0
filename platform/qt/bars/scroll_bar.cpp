#include "platform/bars/scroll_bar.h"
#include "platform/qt/bars/flat_scroll_bar.h"
#include "platform/qt/windows/window_object.h"

#include <QSignalBlocker>

#include <algorithm>

// The bar shows itself again whenever its range, page or position changes, so `redraw` asks for
// nothing more.
int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL) {
    if (!IsWindow(window) || window->remote || bar != SB_VERT || !info || !window->vScroll) {
        return 0;
    }
    FlatScrollBar* scrollBar = window->vScroll;
    QSignalBlocker blocker(scrollBar);
    // The bar keeps the window's range; positions run from nMin to nMax less a page (less
    // nothing when the page is 0).
    if (info->fMask & SIF_PAGE) {
        scrollBar->page = static_cast<int>(std::min<UINT>(info->nPage, 0x7FFFFFFF));
    }
    if (info->fMask & SIF_RANGE) {
        scrollBar->minimum = info->nMin;
        scrollBar->maximum = info->nMax;
    }
    const int lastPosition =
        std::max(scrollBar->minimum, scrollBar->maximum - std::max(scrollBar->page - 1, 0));
    scrollBar->setRange(scrollBar->minimum, lastPosition);
    scrollBar->setPageStep(std::max(scrollBar->page, 1));
    if (info->fMask & SIF_POS) {
        scrollBar->setValue(info->nPos);
    }
    scrollBar->setVisible(scrollBar->maximum > scrollBar->minimum);
    return scrollBar->value();
}
