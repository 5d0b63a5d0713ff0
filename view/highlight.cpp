// Drawing the search match over the rows already painted, in the same fonts.
#include "platform/surface.h"
#include "view/paint.h"
#include "view/rows.h"
#include "view/widen.h"

namespace {

int ExtentOf(HDC surface, const BYTE* text, int count) {
    int length = 0;
    const WCHAR* wide = WidenText(text, count, &length);
    SIZE size{0, 0};
    if (wide) {
        GetTextExtentPoint32W(surface, wide, length, &size);
    }
    return size.cx;
}

// Draws the part of the span of count characters from p, starting at x, that lies inside the
// highlight.
void HighlightSpan(const ReaderView& view, const BYTE* p, int count, int x, int y) {
    const BYTE* start = view.Text + view.HighlightStart;
    const BYTE* end = view.Text + view.HighlightEnd;
    int shift = 0;
    if (start >= p) {
        count -= static_cast<int>(start - p);
        if (count < 0) {
            return;
        }
        shift = ExtentOf(view.Surface, p, static_cast<int>(start - p));
        p = start;
    }
    if (end - p < count) {
        count = static_cast<int>(end - p);
    }
    if (count <= 0) {
        return;
    }
    int length = 0;
    const WCHAR* wide = WidenText(p, count, &length);
    SIZE size{0, 0};
    if (!wide || !GetTextExtentPoint32W(view.Surface, wide, length, &size)) {
        return;
    }
    const ColourScheme& colours = ViewColours(view);
    DrawColoredText(view.Surface, p, count, x + shift, y, size.cx, size.cy, colours.HighlightText,
                    colours.HighlightBack);
}

void HighlightRow(const ReaderView& view, const LineEntry& entry, int y) {
    const BYTE* text = view.Text + entry.Offset;
    if (entry.LabelWidth == 0) {
        HighlightSpan(view, text, entry.Count, entry.X, y);
        return;
    }
    // Only the part of the label that was drawn in the hanging area.
    int width = entry.LabelWidth;
    int count = LabelLength(text);
    MeasureFit(view.Surface, text, &width, &count);
    HighlightSpan(view, text, count, entry.X - entry.LabelWidth, y);
    HighlightSpan(view, BodyAfterLabel(text), entry.Count, entry.X, y);
}

} // namespace

int PaintHighlight(ReaderView* view) {
    if (!view || !view->Text || !view->Lines) {
        return -1;
    }
    PaintStart start = FindFirstRow(view);
    BYTE current = IsTextRow(*start.entry) ? start.entry->Style : 1;
    HFONT oldFont = SelectStyleFont(view, current);

    int y = start.y;
    int room = start.room;
    for (const LineEntry* entry = start.entry; entry->Style != 0 && room >= entry->RowHeight;
         ++entry) {
        if (IsTextRow(*entry) && view->HighlightEnd >= entry->Offset &&
            view->HighlightStart <= RowTextEnd(*view, *entry)) {
            if ((current & FontRequestKeyMask) != (entry->Style & StyleFontKeyMask)) {
                SelectStyleFont(view, entry->Style);
                current = entry->Style;
            }
            HighlightRow(*view, *entry, y);
        }
        int rows = RowsOf(*entry);
        y += rows * entry->RowHeight;
        room -= rows * entry->RowHeight;
    }
    SelectObject(view->Surface, oldFont);
    return 0;
}
