// Drawing the shown lines of the index from the scroll position: a marker in the 13-pixel column
// left of each run's first line (a boxed plus or minus for a group, a page for an article), then
// the text. Only whole lines are drawn; the rest of the list stays white.
#include "index/index_paint.h"
#include "index/index_focus.h"
#include "platform/drawing/bitmap.h"
#include "state/app_settings.h"
#include "state/colour_scheme.h"
#include "view/paint.h"

namespace {

HBITMAP MarkerFor(const IndexLine& line) {
    if (!(line.Id & IndexGroupHeader)) {
        return AppSettings.EntryPageBitmap;
    }
    return (line.Style & IndexExpanded) ? AppSettings.ExpandedBoxBitmap
                                        : AppSettings.CollapsedBoxBitmap;
}

// Around the marker and the text of every line of the focused run that was drawn, inside the list.
void DrawFocus(IndexView* view, const RECT& lines) {
    if (lines.bottom <= lines.top) {
        return;
    }
    RECT around{std::max<LONG>(lines.left - 2, view->Left), lines.top,
                std::min<LONG>(lines.right + 2, view->Left + view->Width), lines.bottom};
    DrawFocusRect(view->Surface, &around);
}

} // namespace

void DrawMarker(IndexView* view, const IndexLine& line, int y) {
    HBITMAP bitmap = MarkerFor(line);
    if (!bitmap) {
        return;
    }
    HDC memory = CreateCompatibleDC(view->Surface);
    if (!memory) {
        return;
    }
    HGDIOBJ before = SelectObject(memory, bitmap);
    const int size = IndexPixels(view->Surface, IndexMarkerSize);
    const int dy = (line.RowHeight - size) / 2;
    StretchBlt(view->Surface, line.X - view->Indent, dy > 0 ? y + dy : y, size, size, memory, 0, 0,
               IndexMarkerSize, IndexMarkerSize, ScreenColours().Dark ? MERGEPAINT : SRCCOPY);
    SelectObject(memory, before);
    DeleteDC(memory);
}

void PaintIndex(IndexView* view, bool clear) {
    if (!view || !view->Text || !view->Lines) {
        return;
    }
    view->LinesDrawn = 0;
    int room = view->Height;
    if (view->ScrollPos > view->ShownCount) {
        view->ScrollPos = view->MaxScroll;
    }
    const IndexLine* line = FirstVisibleLine(view);
    const COLORREF colour = GetTextColor(view->Surface);
    const COLORREF back = SetBkColor(view->Surface, ScreenColours().Background);
    HFONT before = SelectIndexFont(view, line->Style + IndexFontSetsColour);
    if (clear) {
        FillViewRect(view->Surface, view->Left, view->Top, view->Width, view->Height,
                     ScreenColours().Background);
    }
    int y = view->Top;
    BYTE previous = line->Style;
    WORD lastId = 0;
    IndexLine* focus = FocusedLine(view);
    const IndexLine* focusEnd = focus ? AfterRun(focus) : nullptr;
    RECT focused{}; // what was drawn of the focused run
    for (; line->Style != 0 && line->RowHeight <= room; ++line) {
        if (!IsShown(*line)) {
            continue;
        }
        if ((line->Style & 0x1F) != (previous & 0x1F)) {
            SelectIndexFont(view, line->Style + IndexFontSetsColour);
        }
        if (line->Id != lastId) {
            DrawMarker(view, *line, y);
            lastId = line->Id;
        }
        DrawLineText(view->Surface, view->Text + line->Offset, line->Count, line->X, y,
                     line->LineWidth, line->RowHeight);
        if (line >= focus && line < focusEnd) {
            if (focused.bottom == 0) {
                focused = RECT{line->X - view->Indent, y, line->X, y};
            }
            focused.right = std::max<LONG>(focused.right, line->X + line->LineWidth);
            focused.bottom = y + line->RowHeight;
        }
        previous = line->Style;
        y += line->RowHeight;
        room -= line->RowHeight;
        ++view->LinesDrawn;
    }
    DrawFocus(view, focused);
    SelectObject(view->Surface, before);
    SetTextColor(view->Surface, colour);
    SetBkColor(view->Surface, back);
}

int HitTestIndex(IndexView* view, int x, int y) {
    if (!view || !view->Text || !view->Lines) {
        return 0;
    }
    if (x < view->Left || x > view->Left + view->Width || y < view->Top ||
        y > view->Top + view->Height) {
        return 0;
    }
    IndexLine* line = FirstVisibleLine(view);
    int bottom = view->Top;
    int room = view->Height;
    for (;; ++line) {
        if (line->Style == 0 || room < line->RowHeight) {
            return IndexBelowList;
        }
        if (IsShown(*line)) {
            bottom += line->RowHeight;
            room -= line->RowHeight;
            if (y <= bottom) {
                break; // a click on the boundary between two lines belongs to the upper one
            }
        }
    }
    const bool onMarkerOrText = line->X - view->Indent <= x && x <= line->X + line->LineWidth;
    if (onMarkerOrText && (line->Id & IndexArticleEntry)) {
        return line->Id & IndexNumberMask;
    }
    const bool header = (line->Id & IndexGroupHeader) != 0;
    if (!onMarkerOrText && !(header && x < line->X)) {
        return 0; // right of the text, or beside an entry
    }
    const int toggled = ToggleGroup(view, line);
    FocusLine(view, line);
    PaintIndex(view, true);
    return toggled;
}
