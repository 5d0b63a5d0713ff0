#include "view/character_cells.h"
#include "platform/drawing/surface.h"
#include "view/rows.h"
#include "view/widen.h"

namespace {

// A stretch of a row's characters drawn from x on: a label in its hanging area, or the body.
struct Stretch {
    int offset;
    int count;
    int x;
};

// The row's stretches as painting draws them, with the row's font selected.
int StretchesOf(const ReaderView& view, const LineEntry& entry, Stretch* stretches) {
    const BYTE* text = view.Text + entry.Offset;
    int n = 0;
    if (entry.LabelWidth != 0) {
        int width = entry.LabelWidth;
        int count = LabelLength(text);
        MeasureFit(view.Surface, text, &width, &count);
        stretches[n++] = Stretch{entry.Offset, count, entry.X - entry.LabelWidth};
        text = BodyAfterLabel(text);
    }
    stretches[n++] = Stretch{static_cast<int>(text - view.Text), entry.Count, entry.X};
    return n;
}

// Calls found(entry, y, stretch) for every stretch of the text rows on screen, with the row's
// font selected, until it returns true; whether it did.
template <typename Found> bool FindOnScreen(ReaderView* view, Found found) {
    if (!view || !view->Text || !view->Lines) {
        return false;
    }
    PaintStart start = FindFirstRow(view);
    HFONT before = nullptr;
    bool selected = false;
    bool done = false;
    int y = start.y;
    int room = start.room;
    for (const LineEntry* entry = start.entry;
         !done && entry->Style != 0 && room >= entry->RowHeight; ++entry) {
        if (IsTextRow(*entry)) {
            HFONT previous = SelectStyleFont(view, entry->Style);
            if (!selected) {
                before = previous;
                selected = true;
            }
            Stretch stretches[2];
            const int count = StretchesOf(*view, *entry, stretches);
            for (int i = 0; i < count && !done; ++i) {
                done = found(*entry, y, stretches[i]);
            }
        }
        const int rows = RowsOf(*entry);
        y += rows * entry->RowHeight;
        room -= rows * entry->RowHeight;
    }
    if (selected) {
        SelectObject(view->Surface, before);
    }
    return done;
}

} // namespace

bool CharacterCell(ReaderView* view, int offset, RECT* cell) {
    return FindOnScreen(view, [&](const LineEntry& entry, int y, const Stretch& stretch) {
        if (offset < stretch.offset || offset >= stretch.offset + stretch.count) {
            return false;
        }
        const BYTE* text = view->Text + stretch.offset;
        const int left = stretch.x + WidenedExtent(view->Surface, text, offset - stretch.offset);
        const int advance = WidenedExtent(view->Surface, view->Text + offset, 1);
        *cell = RECT{left, y, left + advance, y + entry.RowHeight};
        return true;
    });
}

int CharacterAtPoint(ReaderView* view, int x, int y) {
    int found = -1;
    FindOnScreen(view, [&](const LineEntry& entry, int top, const Stretch& stretch) {
        if (y < top || y >= top + entry.RowHeight || x < stretch.x || stretch.count == 0) {
            return false;
        }
        // The characters that fit left of the point end where the one under it begins.
        int length = 0;
        const WCHAR* wide = WidenText(view->Text + stretch.offset, stretch.count, &length);
        int fit = 0;
        SIZE size{0, 0};
        if (!wide || !GetTextExtentExPointW(view->Surface, wide, length, x - stretch.x, &fit,
                                            nullptr, &size)) {
            return false;
        }
        if (fit >= length) {
            return false; // right of this stretch
        }
        found = stretch.offset + fit;
        return true;
    });
    return found;
}
