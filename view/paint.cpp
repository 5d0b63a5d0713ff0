// Drawing the rows that fit, from the scroll position down.
#include "view/paint.h"
#include "platform/surface.h"
#include "view/rows.h"

namespace {

void DrawRule(HDC surface, const LineEntry& entry, int y) {
    HGDIOBJ oldBrush = SelectObject(surface, GetStockObject(BLACK_BRUSH));
    int middle = y + entry.RowHeight / 2;
    Rectangle(surface, entry.X, middle, entry.X + entry.LineWidth, middle + 1);
    SelectObject(surface, oldBrush);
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
    PaintStart start =
        view->PaintFrom ? PaintStart{view->PaintFrom, view->Top, view->Height} : FindFirstRow(view);
    HDC surface = view->Surface;
    BYTE current = IsTextRow(*start.entry) ? start.entry->Style : 1;
    COLORREF oldColour = GetTextColor(surface);
    HFONT oldFont = SelectStyleFont(view, current | FontRequestSetsColour);
    if (erase) {
        FillViewRect(surface, view->Left, view->Top, view->Width, view->Height, WHITE_BRUSH);
    }

    int y = start.y;
    int room = start.room;
    LineEntry* entry = start.entry;
    for (; entry->Style != 0 && room >= entry->RowHeight; ++entry) {
        if (!IsTextRow(*entry)) {
            DrawRule(surface, *entry, y);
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
    if (view->HighlightStart != 0 || view->HighlightEnd != 0) {
        return PaintHighlight(view);
    }
    view->PaintStop = entry;
    return 0;
}
