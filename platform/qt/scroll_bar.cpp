/*
 * Turns a SCROLLINFO request into the range, page step and value of a window's vertical
 * QScrollBar, keeping the unreduced range and page as properties so that a later call can change
 * one without the others.
 */
#include "platform/scroll_bar.h"
#include "platform/qt/window_object.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw) {
    if (!IsWindow(window) || window->remote || bar != SB_VERT || !info || !window->vScroll) {
        return 0;
    }
    QScrollBar* scrollBar = window->vScroll;
    // Without this, setRange and setValue would emit valueChanged for a move the program itself
    // made.
    QSignalBlocker blocker(scrollBar);
    // The bar keeps the window's range; positions run from nMin to nMax less a page (less
    // nothing when the page is 0).
    int page = scrollBar->property("lumeraPage").toInt();
    int minimum = scrollBar->property("lumeraMin").toInt();
    int maximum = scrollBar->property("lumeraMax").isValid()
                      ? scrollBar->property("lumeraMax").toInt()
                      : scrollBar->maximum();
    if (info->fMask & SIF_PAGE) {
        // A page above the largest int would turn negative in the cast.
        page = static_cast<int>(std::min<UINT>(info->nPage, 0x7FFFFFFF));
    }
    if (info->fMask & SIF_RANGE) {
        minimum = info->nMin;
        maximum = info->nMax;
    }
    scrollBar->setProperty("lumeraPage", page);
    scrollBar->setProperty("lumeraMin", minimum);
    scrollBar->setProperty("lumeraMax", maximum);
    // Range 0 to 99 with page 10 ends at 99 - 9 = 90; a page larger than the range leaves only the
    // minimum.
    const int lastPosition = std::max(minimum, maximum - std::max(page - 1, 0));
    scrollBar->setRange(minimum, lastPosition);
    scrollBar->setPageStep(std::max(page, 1));
    if (info->fMask & SIF_POS) {
        // Set after the range, so Qt clamps it to the new limits.
        scrollBar->setValue(info->nPos);
    }
    scrollBar->setVisible(maximum > minimum);
    if (redraw) {
        scrollBar->update();
    }
    return scrollBar->value();
}
