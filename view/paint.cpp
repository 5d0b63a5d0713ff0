// Drawing the rows that fit, from the scroll position down.
#include "view/paint.h"
#include "platform/drawing/surface.h"
#include "view/rows.h"

#include <algorithm>

namespace {

// By day the stock black brush inside the surface's own pen, as a rule has always been drawn;
// in other colours a brush and a pen of the rule's colour.
void DrawRule(HDC surface, const LineEntry& entry, int y, COLORREF colour) {
    const bool day = colour == DayColours.Rule;
    HGDIOBJ brush = day ? GetStockObject(BLACK_BRUSH) : CreateSolidBrush(colour);
    HPEN pen = day ? nullptr : CreatePen(PS_SOLID, 0, colour);
    HGDIOBJ oldBrush = SelectObject(surface, brush);
    HGDIOBJ oldPen = pen ? SelectObject(surface, pen) : nullptr;
    int middle = y + entry.RowHeight / 2;
    Rectangle(surface, entry.X, middle, entry.X + entry.LineWidth, middle + 1);
    SelectObject(surface, oldBrush);
    if (!day) {
        SelectObject(surface, oldPen);
        DeleteObject(pen);
        DeleteObject(brush);
    }
}

// Only as much of a label as fits its hanging area is drawn, just before the row's text.
void DrawRowText(const ReaderView& view, const LineEntry& entry, int y) {
    const BYTE* text = view.Text + entry.Offset;
    if (entry.LabelWidth != 0) {
        int width = entry.LabelWidth;
        int count = LabelLength(text);
        MeasureFit(view.Surface, text, &width, &count);
        DrawLineText(view.Surface, text, count, entry.X - entry.LabelWidth, y, width,
                     entry.RowHeight);
        text = BodyAfterLabel(text);
    }
    DrawLineText(view.Surface, text, entry.Count, entry.X, y, entry.LineWidth, entry.RowHeight);
}

// Walks the rows that fit from the start, drawing those that lie inside [top, bottom) after
// erasing that band when asked to. The rows outside it are counted all the same, so RowsDrawn
// and `stop` are what a paint of the whole view gives. The y below the last row that fits.
int PaintRowsInBand(ReaderView* view, bool erase, int top, int bottom, LineEntry** stop) {
    view->RowsDrawn = 0;
    view->BannerShown = false;
    PaintStart start =
        view->PaintFrom ? PaintStart{view->PaintFrom, view->Top, view->Height} : FindFirstRow(view);
    HDC surface = view->Surface;
    BYTE current = IsTextRow(*start.entry) ? start.entry->Style : 1;
    const ColourScheme& colours = ViewColours(*view);
    COLORREF oldColour = GetTextColor(surface);
    COLORREF oldBack = SetBkColor(surface, colours.Background);
    // Rows drawn over the erase need no background of their own.
    int oldMode = erase ? SetBkMode(surface, TRANSPARENT) : 0;
    HFONT oldFont = SelectStyleFont(view, current | FontRequestSetsColour);
    if (erase) {
        FillViewRect(surface, view->Left, top, view->Width, bottom - top, colours.Background);
    }

    int y = start.y;
    int room = start.room;
    LineEntry* entry = start.entry;
    for (; entry->Style != 0 && room >= entry->RowHeight; ++entry) {
        if (y < top || y + entry->RowHeight > bottom) {
            // outside the band: left as it is on the surface
        } else if (!IsTextRow(*entry)) {
            DrawRule(surface, *entry, y, colours.Rule);
        } else {
            if ((current & FontRequestKeyMask) != (entry->Style & StyleFontKeyMask)) {
                SelectStyleFont(view, entry->Style | FontRequestSetsColour);
                current = entry->Style;
            }
            DrawRowText(*view, *entry, y);
        }
        // A gap row counts as drawn even where it does not fit.
        int rows = RowsOf(*entry);
        y += rows * entry->RowHeight;
        room -= rows * entry->RowHeight;
        view->RowsDrawn += rows;
    }

    SelectObject(surface, oldFont);
    SetTextColor(surface, oldColour);
    SetBkColor(surface, oldBack);
    if (erase) {
        SetBkMode(surface, oldMode);
    }
    *stop = entry;
    return std::min(y, view->Top + view->Height);
}

} // namespace

int PaintView(ReaderView* view, int erase) {
    if (!view || !view->Text || !view->Lines) {
        return -1;
    }
    LineEntry* stop = nullptr;
    PaintRowsInBand(view, erase != 0, view->Top, view->Top + view->Height, &stop);
    if (view->SelectionStart != view->SelectionEnd) {
        PaintSelection(view);
    }
    if (view->SpokenStart != view->SpokenEnd) {
        PaintSpoken(view);
    }
    if (view->HighlightStart != 0 || view->HighlightEnd != 0) {
        return PaintHighlight(view);
    }
    view->PaintStop = stop;
    return 0;
}

int PaintViewBand(ReaderView* view, int top, int bottom) {
    if (!view || !view->Text || !view->Lines) {
        return -1;
    }
    top = std::max(top, view->Top);
    bottom = std::min(bottom, view->Top + view->Height);
    return PaintRowsInBand(view, top < bottom, top, std::max(top, bottom), &view->PaintStop);
}
