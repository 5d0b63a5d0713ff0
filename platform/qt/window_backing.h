// Inside the platform layer only: the picture behind a window. Surfaces obtained for a window draw
// into this image at any time; the window shows it at its next frame.
#pragma once

#include "platform/types.h"

#include <QImage>

// The image behind the window's client area, sized to the client area times the screen's
// device-pixel ratio (the image carries that ratio), or none for a window without one.
QImage* WindowBackingImage(HWND window);

// Tells the window that its image changed, so the screen shows it at the next frame.
void WindowBackingUpdated(HWND window);
