/*
 * Paints the window in two steps, the background below the toolbar and then the article view, each
 * chosen by a flag. RepaintNow gets its own surface and hands it to PaintWindow, which otherwise
 * opens and closes a paint cycle itself. The erase step leaves a hole where the view will paint.
 */
#include "view/window_paint.h"

#include "platform/drawing/surface.h"
#include "platform/windows/window.h"
#include "state/app_settings.h"
#include "state/colour_scheme.h"
#include "view/paint.h"
#include "view/scroll_bar_sync.h"

#include <algorithm>

namespace {

// The client area below the toolbar, which overlaps it by one unit.
RECT AreaBelowToolbar(HWND window) {
    RECT area{};
    GetClientRect(window, &area);
    RECT toolbar{};
    if (AppSettings.Toolbar && GetWindowRect(AppSettings.Toolbar, &toolbar)) {
        // A toolbar 28 units high moves the top from 0 to 27.
        area.top += toolbar.bottom - toolbar.top - 1;
    }
    return area;
}

// Erases the area below the toolbar; the view's own rectangle is left to the view, which erases
// it as it paints, so no pixel is filled twice.
void EraseBelowToolbar(HDC surface, HWND window, const ReaderView* view) {
    const RECT area = AreaBelowToolbar(window);
    const COLORREF background = ScreenColours().Background;
    auto fill = [&](LONG left, LONG top, LONG right, LONG bottom) {
        if (left < right && top < bottom) {
            FillViewRect(surface, left, top, right - left, bottom - top, background);
        }
    };
    if (!view || !view->Text || !view->Lines) {
        fill(area.left, area.top, area.right, area.bottom);
        return;
    }
    // Clamping each far edge from its near one means a view wholly outside the area leaves an
    // empty hole, not an inverted one.
    const LONG top = std::clamp<LONG>(view->Top, area.top, area.bottom);
    const LONG bottom = std::clamp<LONG>(view->Top + view->Height, top, area.bottom);
    const LONG left = std::clamp<LONG>(view->Left, area.left, area.right);
    const LONG right = std::clamp<LONG>(view->Left + view->Width, left, area.right);
    // The strips above and below run the full width, the side ones only between them, so the
    // corners are filled once.
    fill(area.left, area.top, area.right, top);
    fill(area.left, bottom, area.right, area.bottom);
    fill(area.left, top, left, bottom);
    fill(right, top, area.right, bottom);
}

} // namespace

void PaintWindow(HDC surface, HWND window, PaintFlags flags) {
    PAINTSTRUCT paint{};
    HDC target = surface ? surface : BeginPaint(window, &paint);
    if (flags & PaintErase) {
        // Without PaintArticle the view will not paint, so its rectangle must be erased here too.
        EraseBelowToolbar(target, window, (flags & PaintArticle) ? AppSettings.View : nullptr);
    }
    if (flags & PaintArticle) {
        PaintView(AppSettings.View, static_cast<int>(flags & PaintErase));
    }
    if (!surface) {
        EndPaint(window, &paint);
    }
}

void RepaintNow(HWND window, PaintFlags flags) {
    if (!window) {
        window = AppSettings.MainWindow;
    }
    HDC surface = GetDC(window);
    // A surface from GetDC is not limited to the update region, and that region stays pending.
    PaintWindow(surface, window, flags);
    ReleaseDC(window, surface);
    UpdateScrollBar(window);
}
