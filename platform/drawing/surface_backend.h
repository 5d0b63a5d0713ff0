// Inside the platform layer only: making a drawing surface over a Qt paint target. Positions stay
// in the target's logical units; an image's device-pixel ratio only makes the result sharper.
#pragma once

#include "platform/system/types.h"

class QImage;
class QPainter;

// A surface that draws into the image, at 96 units per inch. Released with DeleteDC.
HDC CreateSurfaceOnImage(QImage* image);

// A surface that draws on the window's client area, at the screen's logical resolution; it follows
// the client area through every resize. Released with ReleaseDC or EndPaint.
HDC CreateWindowSurface(HWND window);

// A surface that draws through a painter kept open by its maker (a printer's, across pages), with
// the given resolution and size in device units. The painter must outlive the surface; each
// drawing leaves the painter's state as it found it. Released with DeleteDC.
HDC CreateSurfaceOnPainter(QPainter* painter, int dotsPerInch, int width, int height);

// A memory surface: it draws into the bitmap selected into it, at 96 units per inch. Released with
// DeleteDC.
HDC CreateBitmapSurface();
