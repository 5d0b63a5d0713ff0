// Inside the platform layer only: making a drawing surface over a Qt paint target. Positions stay
// in the target's logical units; an image's device-pixel ratio only makes the result sharper.
#pragma once

#include "platform/types.h"

class QImage;

// A surface that draws into the image (for a window's backing image, pass the window so drawing
// marks it updated). The surface is released with DeleteDC or, for a window's, ReleaseDC/EndPaint.
HDC CreateSurfaceOnImage(QImage* image, HWND window);
