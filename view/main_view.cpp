#include "view/main_view.h"
#include "view/accessible_text.h"

#include "archive/archive.h"
#include "platform/message_box.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "state/app_settings.h"
#include "view/paint.h"
#include "view/scroll_bar_sync.h"

namespace {

int ToolbarHeight() {
    RECT toolbar{};
    if (!AppSettings.Toolbar || !GetWindowRect(AppSettings.Toolbar, &toolbar)) {
        return 0;
    }
    return toolbar.bottom - toolbar.top;
}

// The toolbar's area goes to the toolbar; the view overlaps its bottom by one unit.
RECT BelowToolbar(RECT rect) {
    if (AppSettings.Toolbar) {
        rect.top += ToolbarHeight() - 1;
    }
    return rect;
}

// The gutter on the left and top, twice the gutter on the right and bottom, as the view has
// always been placed; a side no longer than twice the gutter keeps its whole length.
RECT InsideGutter(RECT rect) {
    const int gutter = AppSettings.SurroundingGutter;
    if (rect.bottom - rect.top > 2 * gutter) {
        rect.top += gutter;
        rect.bottom -= 2 * gutter;
    }
    if (rect.right - rect.left > 2 * gutter) {
        rect.left += gutter;
        rect.right -= 2 * gutter;
    }
    return rect;
}

} // namespace

int ScrollBy(ReaderView* view, int rows, int repaint, bool clamp) {
    if (!view) {
        return ScrollNoView;
    }
    const int current = view->ScrollPos;
    int target = current + rows;
    if (target < 0) {
        target = 0;
    } else if (clamp || target > view->TotalRows) {
        if (target >= current && current >= view->MaxScroll) {
            return ScrollUnchanged;
        }
        if (target > view->TotalRows) {
            target = view->MaxScroll;
        }
    }
    if (repaint == 1 && target == current) {
        repaint = 0;
    }
    view->ScrollPos = static_cast<WORD>(target);
    if (repaint != 0) {
        return PaintView(view, 1);
    }
    return target != current ? ScrollMovedOnly : ScrollUnchanged;
}

void ScrollMainView(HWND window, int rows) {
    ScrollBy(AppSettings.View, rows, 1, true);
    UpdateScrollBar(window);
}

int PageAmount(const ReaderView& view, DWORD pageMode) {
    if (pageMode == 2 || pageMode == 4) {
        return view.RowsDrawn / 2;
    }
    return view.RowsDrawn - 1;
}

bool HitView(const ReaderView* view, int x, int y) {
    const int gutter = AppSettings.SurroundingGutter;
    return view->Left - gutter <= x && x <= view->Left + view->Width + gutter &&
           view->Top - gutter <= y && y <= view->Top + view->Height + gutter;
}

int ClickPage(HWND window, ReaderView* view, int x, int y, int repaint) {
    if (!view || !HitView(view, x, y) || !(AppSettings.Flags & ClickPaging)) {
        return 0;
    }
    const bool byHeight = AppSettings.Flags & ClickTopBottom;
    const int middle = byHeight ? view->Top + view->Height / 2 : view->Left + view->Width / 2;
    const int at = byHeight ? y : x;
    const DWORD mode = (AppSettings.Flags & ClickPageModeMask) >> ClickPageModeShift;
    int amount = PageAmount(*view, mode);
    if (amount < 0) {
        amount = -amount;
    }
    ScrollBy(view, at < middle ? -amount : amount, repaint, true);
    UpdateScrollBar(window);
    return 1;
}

int CreateMainView(HWND window) {
    ExposeMainView(window);
    HDC surface = GetDC(window);
    RECT client{};
    GetClientRect(window, &client);
    const RECT rect = InsideGutter(BelowToolbar(client));
    AppSettings.View = CreateReaderView(surface, &rect, AppSettings.Font, 100);
    if (!AppSettings.View) {
        ReleaseDC(window, surface);
        return 1;
    }
    ArticleText* text = LoadArticle(AppSettings.Lesson);
    if (!text) {
        return MessageBoxW(window, u"Resource not found", u"Error", MB_ICONWARNING);
    }
    LayoutArticle(AppSettings.View, text, true);
    AppSettings.View->ScrollPos = AppSettings.LastPosition;
    UpdateScrollBar(window);
    return 0;
}

void OnViewSize(HWND window, int width, int height) {
    const int gutter = AppSettings.SurroundingGutter;
    if (width > 2 * gutter) {
        width -= 2 * gutter;
    }
    if (height > 2 * gutter) {
        height -= 2 * gutter;
    }
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT frame = InsideGutter(outer);
    AppSettings.FrameHeight = frame.bottom - frame.top;
    AppSettings.FrameWidth = frame.right - frame.left;

    ReaderView* view = AppSettings.View;
    if (!view || (width == view->Width && height == view->Height)) {
        return;
    }
    if (AppSettings.Toolbar) {
        const int toolbarHeight = ToolbarHeight();
        MoveWindow(AppSettings.Toolbar, 0, 0, width, toolbarHeight, TRUE);
        height -= toolbarHeight;
    }
    ResizeReaderView(view, width, height);
    UpdateScrollBar(window);
}
