/*
 * Draws a window's content through one routine, PaintWindow, which serves both paint messages and
 * immediate repaints. The flags choose the background fill, the article or both, with the fill
 * first so that it can't cover the article.
 */
#include "view/window_paint.h"

#include "platform/surface.h"
#include "platform/window.h"
#include "state/app_settings.h"
#include "state/colour_scheme.h"
#include "view/scroll_bar_sync.h"

namespace {

// The client area below the toolbar, which overlaps it by one unit.
RECT AreaBelowToolbar(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    RECT toolbar{};
    if (AppSettings.Toolbar && GetWindowRect(AppSettings.Toolbar, &toolbar)) {
        // A toolbar 30 units high moves the top from 0 to 29.
        area.top += toolbar.bottom - toolbar.top - 1;
    }
    return area;
}

} // namespace

void PaintWindow(HDC surface, HWND window, PaintFlags flags) {
    PAINTSTRUCT paint{};
    HDC target = surface ? surface : BeginPaint(window, &paint);
    if (flags & PaintErase) {
        RECT area = AreaBelowToolbar(window);
        FillViewRect(target, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     ScreenColours().Background);
    }
    if (flags & PaintArticle) {
        PaintView(AppSettings.View, static_cast<int>(flags & PaintErase));
    }
    // A surface passed in stays the caller's to release.
    if (!surface) {
        EndPaint(window, &paint);
    }
}

void RepaintNow(HWND window, PaintFlags flags) {
    if (!window) {
        window = AppSettings.MainWindow;
    }
    // Passing this surface keeps PaintWindow off its BeginPaint path, which is meant for handling
    // WM_PAINT.
    HDC surface = GetDC(window);
    PaintWindow(surface, window, flags);
    ReleaseDC(window, surface);
    UpdateScrollBar(window);
}
