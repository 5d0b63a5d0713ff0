// Inside the platform layer only: making a drawing surface over a Qt paint target. Positions stay
// in the target's logical units; an image's device-pixel ratio only makes the result sharper.
#pragma once

#include "platform/types.h"

class QImage;
class QPainter;

// A surface that draws into the image (for a window's backing image, pass the window so drawing
// marks it updated). With no image but a window, it draws into whatever image is behind the window
// when it draws, so it outlives the window's resizing. The resolution is 96 units per inch for an
// image and the screen's logical resolution for a window. The surface is released with DeleteDC or,
// for a window's, ReleaseDC/EndPaint.
HDC CreateSurfaceOnImage(QImage* image, HWND window);

// A surface that draws through a painter kept open by its maker (a printer's, across pages), with
// the given resolution and size in device units. The painter must outlive the surface; each
// drawing leaves the painter's state as it found it. Released with DeleteDC.
HDC CreateSurfaceOnPainter(QPainter* painter, int dotsPerInch, int width, int height);

// A memory surface: it draws into the bitmap selected into it, at 96 units per inch. Released with
// DeleteDC.
HDC CreateBitmapSurface();
