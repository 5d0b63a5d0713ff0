// Window surfaces: a window's picture is drawn through a surface that follows the window's
// current backing image.
#include "platform/qt/surface_internal.h"
#include "platform/qt/window_backing.h"
#include "platform/surface.h"
#include "platform/surface_backend.h"

#include <QImage>

HDC GetDC(HWND window) {
    // With no image given, the surface looks up the backing image at each drawing, so it outlives
    // a resize. The caller owns it until ReleaseDC.
    return window ? CreateSurfaceOnImage(nullptr, window) : nullptr;
}

int ReleaseDC(HWND window, HDC surface) {
    // A surface made for another window is refused and stays alive.
    if (!surface || surface->window != window) {
        return 0;
    }
    delete surface;
    return 1;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    if (!paint) {
        return nullptr;
    }
    *paint = PAINTSTRUCT{};
    paint->hdc = GetDC(window);
    if (paint->hdc) {
        // The whole surface is given as the area to paint; no smaller one is worked out.
        paint->rcPaint =
            RECT{0, 0, GetDeviceCaps(paint->hdc, HORZRES), GetDeviceCaps(paint->hdc, VERTRES)};
    }
    return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    return paint && ReleaseDC(window, paint->hdc) ? TRUE : FALSE;
}
