/*
 * Turns points of the view into text offsets and keeps the selection as two offsets in the view,
 * the smaller first. A point passes through TextOffsetAt, which finds its row, and then
 * OffsetInRow, which measures the characters along it. WordAround only reports a range, and
 * SelectPassage is what stores one. SelectByRows starts from the first text row on screen, and
 * once a selection exists it moves the end alone.
 */
#include "view/selection.h"
#include "platform/drawing/surface.h"
#include "view/rows.h"

#include <algorithm>
#include <vector>

namespace {

// The boundary in the count characters from `text` drawn from `left` that lies left of x.
int FitCharacters(HDC surface, const BYTE* text, int count, int left, int x) {
    // At or before the left edge no character fits, and the width below would be zero or negative.
    if (x <= left) {
        return 0;
    }
    int width = x - left;
    int fit = count;
    MeasureFit(surface, text, &width, &fit);
    return fit;
}

// A labelled row is two stretches, the label from X - LabelWidth and the body from X, each
// measured from its own left edge. With X 40 and LabelWidth 25, a point at 30 is measured in the
// label from 15, and one at 45 in the body from 40.
WORD OffsetInRow(ReaderView* view, const LineEntry& entry, int x) {
    if (!IsTextRow(entry)) {
        return entry.Offset;
    }
    HFONT before = SelectStyleFont(view, entry.Style);
    const BYTE* row = view->Text + entry.Offset;
    int offset = entry.Offset;
    if (entry.LabelWidth != 0 && x < entry.X) {
        offset +=
            FitCharacters(view->Surface, row, LabelLength(row), entry.X - entry.LabelWidth, x);
    } else {
        const BYTE* body = entry.LabelWidth != 0 ? BodyAfterLabel(row) : row;
        offset = static_cast<int>(body - view->Text) +
                 FitCharacters(view->Surface, body, entry.Count, entry.X, x);
    }
    // The surface is shared, so the font selected before goes back.
    SelectObject(view->Surface, before);
    return static_cast<WORD>(offset);
}

bool IsWordCharacter(BYTE c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '\'' || c == '-' || c >= 0xC0;
}

} // namespace

WORD TextOffsetAt(ReaderView* view, int x, int y) {
    if (!view || !view->Text || !view->Lines) {
        return 0;
    }
    const PaintStart start = FindFirstRow(view);
    if (start.entry->Style == 0) {
        return 0;
    }
    if (y < start.y) {
        return start.entry->Offset;
    }
    int top = start.y;
    int room = start.room;
    const LineEntry* last = start.entry;
    // Stops at the first row that does not fit. With a start at y 10, room for 50 and single rows
    // 20 high, the rows cover 10-29 and 30-49; the 10 left hold no third, so y 60 gives the second
    // row's end.
    for (const LineEntry* entry = start.entry; entry->Style != 0 && room >= entry->RowHeight;
         ++entry) {
        const int height = RowsOf(*entry) * entry->RowHeight;
        if (y < top + height) {
            return OffsetInRow(view, *entry, x);
        }
        top += height;
        room -= height;
        last = entry;
    }
    return static_cast<WORD>(IsTextRow(*last) ? RowTextEnd(*view, *last) : last->Offset);
}

void WordAround(const ReaderView& view, WORD offset, WORD* start, WORD* end) {
    *start = offset;
    *end = offset;
    if (!view.Text) {
        return;
    }
    // An offset in no paragraph, such as one just after the last character, leaves the empty range
    // set above.
    for (const ParagraphRecord& record : ArticleRecords(view.Text)) {
        const int first = TextOffset(record);
        const int after = first + record.length;
        if (offset < first || offset >= after) {
            continue;
        }
        const BYTE* text = view.Text;
        if (!IsWordCharacter(text[offset])) {
            *end = static_cast<WORD>(offset + 1);
            return;
        }
        // Both scans stay within this record, so a word never takes in bytes of its neighbours.
        int from = offset;
        while (from > first && IsWordCharacter(text[from - 1])) {
            --from;
        }
        int to = offset;
        while (to < after && IsWordCharacter(text[to])) {
            ++to;
        }
        *start = static_cast<WORD>(from);
        *end = static_cast<WORD>(to);
        return;
    }
}

void SelectPassage(ReaderView* view, WORD from, WORD to) {
    if (!view) {
        return;
    }
    view->SelectionStart = std::min(from, to);
    view->SelectionEnd = std::max(from, to);
}

bool HasSelection(const ReaderView& view) {
    return view.SelectionStart != view.SelectionEnd;
}

bool SelectByRows(ReaderView* view, int rows) {
    if (!view || !view->Text || !view->Lines || view->Lines->Style == 0) {
        return false;
    }
    if (!HasSelection(*view)) {
        const LineEntry* entry = FindFirstRow(view).entry;
        while (entry->Style != 0 && !IsTextRow(*entry)) {
            ++entry;
        }
        if (entry->Style == 0) {
            return false;
        }
        SelectPassage(view, entry->Offset, static_cast<WORD>(RowTextEnd(*view, *entry)));
        return true;
    }
    // The text rows, and the one holding the selection's last character.
    std::vector<const LineEntry*> textRows;
    int holding = -1;
    for (const LineEntry* entry = view->Lines; entry->Style != 0; ++entry) {
        if (!IsTextRow(*entry)) {
            continue;
        }
        // The last text row starting before the end wins. With rows starting at 10, 50 and 90, an
        // end of 90 belongs to the row at 50, because the end is exclusive.
        if (entry->Offset < view->SelectionEnd) {
            holding = static_cast<int>(textRows.size());
        }
        textRows.push_back(entry);
    }
    const int target = holding + rows;
    // A step beyond the first or last text row is refused, not shortened.
    if (holding < 0 || target < 0 || target >= static_cast<int>(textRows.size())) {
        return false;
    }
    const int end = RowTextEnd(*view, *textRows[target]);
    // The start stays fixed, so an end at or before it would leave an empty or reversed selection.
    if (end <= view->SelectionStart) {
        return false;
    }
    view->SelectionEnd = static_cast<WORD>(end);
    return true;
}
