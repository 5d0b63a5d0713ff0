// What the screen shows of a window's client area, read back from the picture Qt keeps of the
// window, for tests that look at what was drawn.
#pragma once

#include "platform/drawing/surface.h"
#include "platform/qt/windows/window_object.h"
#include "platform/qt/windows/window_widgets.h"
#include "platform/windows/window.h"

#include <QCoreApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

// Lets Qt put a shown window's first frame on screen.
inline void LetFirstFrameOut() {
    QCoreApplication::processEvents();
}

// The client area as shown once the paints Qt was asked for are done, and nothing else that waits
// (WM_PAINT stays the message loop's); the image carries the screen's device-pixel ratio.
inline QImage ShownPicture(HWND window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QWidget* client = window->client;
    QWidget* frame = client->window();
    const QPoint at = client->mapTo(frame, QPoint(0, 0));
    QImage picture =
        frame->screen()
            ->grabWindow(frame->winId(), at.x(), at.y(), client->width(), client->height())
            .toImage();
    picture.setDevicePixelRatio(client->devicePixelRatioF());
    return picture;
}

// Draws the whole client area red, as the window's own drawing would, and shows it.
inline void PaintClientRed(HWND window) {
    HDC surface = GetDC(window);
    RECT client{};
    GetClientRect(window, &client);
    HBRUSH red = CreateSolidBrush(0x0000FF);
    FillRect(surface, &client, red);
    DeleteObject(red);
    ReleaseDC(window, surface);
    ShownPicture(window);
}
