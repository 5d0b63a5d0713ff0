// Drawing the search match, the passage selected with the mouse, or the sentence read aloud, over
// the rows already painted, in the same fonts.
#include "platform/drawing/surface.h"
#include "view/paint.h"
#include "view/rows.h"
#include "view/widen.h"

namespace {

// Text offsets from start up to but not including end, and the colours they are drawn in.
struct Marked {
    WORD start;
    WORD end;
    COLORREF text;
    COLORREF back;
};

// Draws the part of the span of count characters from p, starting at x, that lies inside the
// marked text.
void MarkSpan(const ReaderView& view, const Marked& marked, const BYTE* p, int count, int x,
              int y) {
    const BYTE* start = view.Text + marked.start;
    const BYTE* end = view.Text + marked.end;
    int shift = 0;
    if (start >= p) {
        count -= static_cast<int>(start - p);
        if (count < 0) {
            return;
        }
        shift = WidenedExtent(view.Surface, p, static_cast<int>(start - p));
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
    DrawColoredText(view.Surface, p, count, x + shift, y, size.cx, size.cy, marked.text,
                    marked.back);
}

void MarkRow(const ReaderView& view, const Marked& marked, const LineEntry& entry, int y) {
    const BYTE* text = view.Text + entry.Offset;
    if (entry.LabelWidth == 0) {
        MarkSpan(view, marked, text, entry.Count, entry.X, y);
        return;
    }
    // Only the part of the label that was drawn in the hanging area.
    int width = entry.LabelWidth;
    int count = LabelLength(text);
    MeasureFit(view.Surface, text, &width, &count);
    MarkSpan(view, marked, text, count, entry.X - entry.LabelWidth, y);
    MarkSpan(view, marked, BodyAfterLabel(text), entry.Count, entry.X, y);
}

int PaintMarked(ReaderView* view, const Marked& marked) {
    if (!view->Text || !view->Lines) {
        return -1;
    }
    PaintStart start = FindFirstRow(view);
    BYTE current = IsTextRow(*start.entry) ? start.entry->Style : 1;
    HFONT oldFont = SelectStyleFont(view, current);

    int y = start.y;
    int room = start.room;
    for (const LineEntry* entry = start.entry; entry->Style != 0 && room >= entry->RowHeight;
         ++entry) {
        if (IsTextRow(*entry) && marked.end >= entry->Offset &&
            marked.start <= RowTextEnd(*view, *entry)) {
            if ((current & FontRequestKeyMask) != (entry->Style & StyleFontKeyMask)) {
                SelectStyleFont(view, entry->Style);
                current = entry->Style;
            }
            MarkRow(*view, marked, *entry, y);
        }
        int rows = RowsOf(*entry);
        y += rows * entry->RowHeight;
        room -= rows * entry->RowHeight;
    }
    SelectObject(view->Surface, oldFont);
    return 0;
}

} // namespace

int PaintHighlight(ReaderView* view) {
    if (!view) {
        return -1;
    }
    const ColourScheme& colours = ViewColours(*view);
    return PaintMarked(view, {view->HighlightStart, view->HighlightEnd, colours.HighlightText,
                              colours.HighlightBack});
}

int PaintSelection(ReaderView* view) {
    if (!view) {
        return -1;
    }
    const ColourScheme& colours = ViewColours(*view);
    return PaintMarked(view, {view->SelectionStart, view->SelectionEnd, colours.SelectionText,
                              colours.SelectionBack});
}

int PaintSpoken(ReaderView* view) {
    if (!view) {
        return -1;
    }
    const ColourScheme& colours = ViewColours(*view);
    return PaintMarked(
        view, {view->SpokenStart, view->SpokenEnd, colours.SpokenText, colours.SpokenBack});
}
