#include "view/main_view.h"
#include "view/accessible_text.h"

#include "archive/archive.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/surface.h"
#include "platform/windows/window.h"
#include "state/app_settings.h"
#include "view/paint.h"
#include "view/rows.h"
#include "view/scroll_bar_sync.h"
#include "view/style_fonts.h"

#include <algorithm>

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

// About one character of the default face: the least a row of text needs.
constexpr int SmallestTextRoom = 16;

// The resolution the gutters are drawn at. The stored gutter, like the sizes above, is in pixels
// of an ordinary 96-dots-per-inch screen, so that it keeps its place beside text that grows with
// the screen's resolution; the stored value itself stays as it was.
int DotsPerInch(HDC surface) {
    const int dots = GetDeviceCaps(surface, LOGPIXELSY);
    return dots > 0 ? dots : 96;
}

int WindowResolution(HWND window) {
    HDC surface = GetDC(window);
    const int dots = DotsPerInch(surface);
    ReleaseDC(window, surface);
    return dots;
}

// The stored gutter along a side that long, unless it would leave no room for a character of
// text there (a negative gutter, or one wider than the window): then the default gutter. Both at
// the resolution given.
int GutterFor(int side, int dots) {
    const long long stored = AppSettings.SurroundingGutter;
    const long long gutter = stored * dots / 96;
    if (stored >= 0 && side - 3 * gutter >= MulDiv(SmallestTextRoom, dots, 96)) {
        return static_cast<int>(gutter);
    }
    return MulDiv(DefaultGutter, dots, 96);
}

// The gutter on the left and top, twice the gutter on the right and bottom, as the view has
// always been placed; a side no longer than twice the gutter keeps its whole length.
RECT InsideGutter(RECT rect, int dots) {
    const int down = GutterFor(rect.bottom - rect.top, dots);
    if (rect.bottom - rect.top > 2 * down) {
        rect.top += down;
        rect.bottom -= 2 * down;
    }
    const int across = GutterFor(rect.right - rect.left, dots);
    if (rect.right - rect.left > 2 * across) {
        rect.left += across;
        rect.right -= 2 * across;
    }
    return rect;
}

// A size chosen so large that not one character of the text fits the view would leave the page
// blank: the view uses the default size instead, and the choice itself stays as it was stored.
bool FitFontToView(ReaderView* view) {
    if (view->Font.FontSize == 0) {
        return false;
    }
    HFONT old = SelectStyleFont(view, 0);
    TEXTMETRICW metrics{};
    GetTextMetricsW(view->Surface, &metrics);
    SelectObject(view->Surface, old);
    if (metrics.tmHeight <= view->Height && metrics.tmMaxCharWidth <= view->Width) {
        return false;
    }
    view->Font.FontSize = 0;
    RemakeStyleFonts(view);
    return true;
}

// The height of the row at a scroll position: an entry's, or that of the entry its gap follows.
int RowHeightAt(const ReaderView& view, int position) {
    int row = 0;
    for (const LineEntry* entry = view.Lines; entry->Style != 0; ++entry) {
        row += RowsOf(*entry);
        if (position < row) {
            return entry->RowHeight;
        }
    }
    return 0;
}

// A scroll by one row moves the picture already on the window by that row's height and draws
// only what the move uncovers: the row that comes into view, and what the rows no longer fill at
// the bottom. A view showing a highlight or a selection (and the banner of a search match) is
// drawn whole instead. False when the scroll is left to a whole repaint.
bool MovePictureByOneRow(HWND window, ReaderView* view, int rows) {
    if (!view || !window || (rows != 1 && rows != -1) || !view->Text || !view->Lines ||
        view->PaintFrom || view->HighlightStart != 0 || view->HighlightEnd != 0 ||
        view->SelectionStart != view->SelectionEnd) {
        return false;
    }
    const int before = view->ScrollPos;
    const int bottom = view->Top + view->Height;
    const int oldEnd = PaintViewBand(view, bottom, bottom); // walks the rows, draws none
    if (ScrollBy(view, rows, ScrollRepaint::Never, true) != ScrollMovedOnly) {
        return true; // nothing moved, so nothing is drawn, as for a whole repaint
    }
    const int shift = RowHeightAt(*view, std::min<int>(before, view->ScrollPos));
    const RECT area{view->Left, view->Top, view->Left + view->Width, bottom};
    if (shift <= 0 || shift >= view->Height ||
        !ScrollWindowEx(window, 0, rows > 0 ? -shift : shift, &area, &area, nullptr, nullptr,
                        SW_INVALIDATE)) {
        PaintView(view, 1);
        return true;
    }
    if (rows > 0) {
        PaintViewBand(view, oldEnd - shift, bottom);
    } else {
        const int newEnd = PaintViewBand(view, view->Top, view->Top + shift);
        PaintViewBand(view, newEnd, bottom);
    }
    return true;
}

} // namespace

int ScrollBy(ReaderView* view, int rows, ScrollRepaint repaint, bool clamp) {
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
    view->ScrollPos = static_cast<WORD>(target);
    if (repaint == ScrollRepaint::WhenMoved && target != current) {
        return PaintView(view, 1);
    }
    return target != current ? ScrollMovedOnly : ScrollUnchanged;
}

void ScrollViewOnWindow(HWND window, ReaderView* view, int rows) {
    if (!MovePictureByOneRow(window, view, rows)) {
        ScrollBy(view, rows, ScrollRepaint::WhenMoved, true);
    }
}

void ScrollMainView(HWND window, int rows) {
    ScrollViewOnWindow(window, AppSettings.View, rows);
    UpdateScrollBar(window);
}

int PageAmount(const ReaderView& view, DWORD pageMode) {
    if (pageMode == HalfPageMode || pageMode == HalfPageModeToo) {
        return view.RowsDrawn / 2;
    }
    return view.RowsDrawn - 1;
}

bool HitView(const ReaderView* view, int x, int y) {
    const int gutter = GutterFor(view->Width, DotsPerInch(view->Surface));
    return view->Left - gutter <= x && x <= view->Left + view->Width + gutter &&
           view->Top - gutter <= y && y <= view->Top + view->Height + gutter;
}

bool ClickPage(HWND window, ReaderView* view, int x, int y) {
    if (!view || !HitView(view, x, y) || !(AppSettings.Flags & ClickPaging)) {
        return false;
    }
    const bool byHeight = AppSettings.Flags & ClickTopBottom;
    const int middle = byHeight ? view->Top + view->Height / 2 : view->Left + view->Width / 2;
    const int at = byHeight ? y : x;
    const DWORD mode = (AppSettings.Flags & ClickPageModeMask) >> ClickPageModeShift;
    int amount = PageAmount(*view, mode);
    if (amount < 0) {
        amount = -amount;
    }
    ScrollBy(view, at < middle ? -amount : amount, ScrollRepaint::WhenMoved, true);
    UpdateScrollBar(window);
    return true;
}

bool CreateMainView(HWND window) {
    ExposeMainView(window);
    HDC surface = GetDC(window);
    RECT client{};
    GetClientRect(window, &client);
    const RECT rect = InsideGutter(BelowToolbar(client), DotsPerInch(surface));
    // Room for a hundred rows to begin with; the layout grows the table by steps as it needs.
    AppSettings.View = CreateReaderView(surface, &rect, AppSettings.Font, 100);
    if (!AppSettings.View) {
        ReleaseDC(window, surface);
        return false;
    }
    FitFontToView(AppSettings.View);
    ArticleText* text = LoadArticle(AppSettings.Lesson);
    if (!text) {
        MessageBoxW(window, u"Resource not found", u"Error", MB_ICONWARNING);
        return false;
    }
    LayoutArticle(AppSettings.View, text, true);
    AppSettings.View->ScrollPos = AppSettings.LastPosition;
    UpdateScrollBar(window);
    return true;
}

void OnViewSize(HWND window, int width, int height) {
    // A resize takes two gutters from each side where the view's making took three: after the
    // first resize the view keeps one gutter on the right and bottom, not two. The frame size the
    // index dialog is placed by still takes three, as it always has.
    const int dots = WindowResolution(window);
    // The view's corner follows the gutter, which changes with the window's resolution.
    const RECT placed = InsideGutter(BelowToolbar(RECT{0, 0, width, height}), dots);
    const int across = GutterFor(width, dots);
    if (width > 2 * across) {
        width -= 2 * across;
    }
    const int down = GutterFor(height, dots);
    if (height > 2 * down) {
        height -= 2 * down;
    }
    RECT outer{};
    GetWindowRect(window, &outer);
    const RECT frame = InsideGutter(outer, dots);
    AppSettings.FrameHeight = frame.bottom - frame.top;
    AppSettings.FrameWidth = frame.right - frame.left;

    ReaderView* view = AppSettings.View;
    if (!view) {
        return;
    }
    view->Left = placed.left;
    view->Top = placed.top;
    // The view's size is the size less the toolbar's height: set against the size before that is
    // taken, no size would ever be found unchanged, and every size message would lay the article
    // out and draw the scroll bar again.
    const int toolbarHeight = ToolbarHeight();
    if (width == view->Width && height - toolbarHeight == view->Height) {
        return;
    }
    if (AppSettings.Toolbar) {
        MoveWindow(AppSettings.Toolbar, 0, 0, width, toolbarHeight, TRUE);
    }
    ResizeReaderView(view, width, height - toolbarHeight);
    if (FitFontToView(view)) {
        LayoutArticle(view, view->Text, false);
    }
    UpdateScrollBar(window);
}
