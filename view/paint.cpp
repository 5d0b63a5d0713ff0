// Drawing the rows that fit, from the scroll position down.
#include "view/paint.h"
#include "platform/surface.h"
#include "view/rows.h"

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

} // namespace

int PaintView(ReaderView* view, int erase) {
    if (!view || !view->Text || !view->Lines) {
        return -1;
    }
    view->RowsDrawn = 0;
    view->BannerShown = false;
    PaintStart start =
        view->PaintFrom ? PaintStart{view->PaintFrom, view->Top, view->Height} : FindFirstRow(view);
    HDC surface = view->Surface;
    BYTE current = IsTextRow(*start.entry) ? start.entry->Style : 1;
    const ColourScheme& colours = ViewColours(*view);
    COLORREF oldColour = GetTextColor(surface);
    COLORREF oldBack = SetBkColor(surface, colours.Background);
    HFONT oldFont = SelectStyleFont(view, current | FontRequestSetsColour);
    if (erase) {
        FillViewRect(surface, view->Left, view->Top, view->Width, view->Height, colours.Background);
    }

    int y = start.y;
    int room = start.room;
    LineEntry* entry = start.entry;
    for (; entry->Style != 0 && room >= entry->RowHeight; ++entry) {
        if (!IsTextRow(*entry)) {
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
    if (view->SelectionStart != view->SelectionEnd) {
        PaintSelection(view);
    }
    if (view->SpokenStart != view->SpokenEnd) {
        PaintSpoken(view);
    }
    if (view->HighlightStart != 0 || view->HighlightEnd != 0) {
        return PaintHighlight(view);
    }
    view->PaintStop = entry;
    return 0;
}
