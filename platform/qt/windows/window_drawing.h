// Inside the platform layer only: drawing on a window's client area. There is one picture of the
// window, the one Qt keeps and puts on screen. While the client area paints, drawing goes straight
// into it; at any other time the drawing waits, in order, for the paint that the client area is
// asked for at once.
#pragma once

#include "platform/system/types.h"

#include <QRect>

#include <functional>

class QPainter;
class QRegion;

using WindowDrawing = std::function<void(QPainter&)>;

// Draws on the window's client area. `bounds` holds every pixel the drawing may touch; `opaque`
// says that it paints every one of them. False for a window without a client area.
bool DrawOnWindow(HWND window, const QRect& bounds, bool opaque, WindowDrawing drawing);

// The client area's paint: what was drawn since the last one, then, when Qt lost its picture of
// the window (it was shown anew or resized), the window procedure's WM_PAINT for any part Qt asks
// for that no drawing covers, drawn straight through the painter.
void PaintClientArea(HWND window, QPainter& painter, const QRegion& asked);

// The client area's size in logical units, or none.
QSize WindowClientSize(HWND window);
