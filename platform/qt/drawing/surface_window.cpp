// Window surfaces: what the window procedures draw on their client areas.
#include "platform/drawing/surface.h"
#include "platform/drawing/surface_backend.h"
#include "platform/qt/drawing/surface_internal.h"
#include "platform/qt/windows/window_object.h"

HDC GetDC(HWND window) {
    return CreateWindowSurface(window);
}

int ReleaseDC(HWND window, HDC surface) {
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
        paint->rcPaint =
            RECT{0, 0, GetDeviceCaps(paint->hdc, HORZRES), GetDeviceCaps(paint->hdc, VERTRES)};
        // What was drawn straight onto the window since (a search's banner, say) goes with the
        // rest when the window must be painted afresh: it is erased first, by default with the
        // class's background brush. A dialog erases itself before every paint.
        if (window->needsErase && !window->dialog) {
            SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0);
        }
        window->needsErase = false;
    }
    return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) {
    return paint && ReleaseDC(window, paint->hdc) ? TRUE : FALSE;
}
