// Moving a client area's picture: Qt moves the pixels it keeps of the window, and on X the
// server copies them on screen, so nothing is painted again.
#include "platform/qt/windows/window_object.h"
#include "platform/qt/windows/window_widgets.h"
#include "platform/windows/window.h"

#include <QRect>
#include <QRegion>

namespace {

QRect RectOf(const RECT& rect) {
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

} // namespace

int ScrollWindowEx(HWND window, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                   RECT* updateRect, UINT) {
    if (!IsWindow(window) || window->remote || !window->client || window->painter || update) {
        return 0;
    }
    ClientArea* client = window->client;
    QRect area = scroll ? RectOf(*scroll) : client->rect();
    area &= clip ? RectOf(*clip) : client->rect();
    area &= client->rect();
    // Drawings still waiting are placed where the picture was: they go on it before it moves.
    if (!window->waitingDrawings.empty()) {
        client->repaint(window->waitingArea);
    }
    if (!area.isEmpty() && (dx != 0 || dy != 0)) {
        client->scroll(dx, dy, area);
    }
    const QRect uncovered = (QRegion(area) - QRegion(area.translated(dx, dy))).boundingRect();
    if (updateRect) {
        *updateRect = RECT{uncovered.left(), uncovered.top(), uncovered.left() + uncovered.width(),
                           uncovered.top() + uncovered.height()};
    }
    return uncovered.isEmpty() ? 1 : 2;
}
