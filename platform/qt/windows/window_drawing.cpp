#include "platform/qt/windows/window_drawing.h"
#include "platform/qt/windows/window_object.h"
#include "platform/qt/windows/window_widgets.h"

#include <QPainter>
#include <QRegion>

namespace {

// A window that is drawn on and never painted (minimized, say) keeps no more than this many
// drawings; past it they are dropped and the next paint has the procedure paint everything.
constexpr std::size_t MostWaitingDrawings = 4096;

void ForgetWaitingDrawings(HWND window) {
    window->waitingDrawings.clear();
    window->waitingArea = QRegion();
}

} // namespace

bool DrawOnWindow(HWND window, const QRect& bounds, bool opaque, WindowDrawing drawing) {
    if (!IsWindow(window) || window->remote || !window->client) {
        return false;
    }
    window->drawnByProcedure = true;
    if (window->painter) {
        drawing(*window->painter);
        return true;
    }
    ClientArea* client = window->client;
    const QRect area = bounds & client->rect();
    // What a hidden window is drawn is never seen; showing it paints it whole.
    if (area.isEmpty() || !client->isVisible()) {
        return true;
    }
    if (opaque && area == client->rect()) {
        ForgetWaitingDrawings(window); // all of them drawn over
    }
    if (window->waitingDrawings.size() >= MostWaitingDrawings) {
        ForgetWaitingDrawings(window);
        client->update();
        return true;
    }
    window->waitingDrawings.push_back(std::move(drawing));
    window->waitingArea += area;
    client->update(area);
    return true;
}

void PaintClientArea(HWND window, QPainter& painter, const QRegion& asked) {
    std::vector<WindowDrawing> drawings;
    drawings.swap(window->waitingDrawings);
    const QRegion missing = asked - window->waitingArea;
    window->waitingArea = QRegion();
    // Each drawing puts back what it changes of the painter (clip, composition), so none pays
    // for saving and restoring all of its state.
    for (const WindowDrawing& drawing : drawings) {
        drawing(painter);
    }
    // Qt keeps the picture of a window it repaints for its own reasons (the window was activated,
    // say), so a part no drawing covers needs nothing unless the picture was lost: shown anew,
    // resized, or at another device-pixel ratio.
    const qreal ratio = window->client->devicePixelRatioF();
    if (missing.isEmpty() || (window->pictureKept && window->pictureRatio == ratio)) {
        return;
    }
    for (const QRect& rect : missing) {
        painter.fillRect(rect, Qt::white);
    }
    window->pictureKept = true;
    window->pictureRatio = ratio;
    if (window->destroyed || window->destroying || window->creating || window->painter) {
        return;
    }
    window->painter = &painter;
    window->needsPaint = false;
    // Painted afresh, so erased first: what was drawn outside WM_PAINT goes whole.
    window->needsErase = true;
    CallWindowProcedure(window, WM_PAINT, 0, 0);
    window->painter = nullptr;
}

QSize WindowClientSize(HWND window) {
    if (!IsWindow(window) || window->remote || !window->client) {
        return QSize();
    }
    return window->client->size();
}
