// Reading the row table: where painting starts, and the parts of a labelled row.
#pragma once

#include "view/reader_view.h"

inline bool IsTextRow(const LineEntry& entry) {
    return !IsRuleStyle(entry.Style);
}

// Rows an entry takes: itself, and its gap row when it has one.
inline int RowsOf(const LineEntry& entry) {
    return HasGapAfter(entry.Style) ? 2 : 1;
}

// The first entry to draw for the view's scroll position, where its top is, and how much of the
// view's height is left from there.
struct PaintStart {
    LineEntry* entry;
    int y;
    int room;
};
PaintStart FindFirstRow(ReaderView* view);

// A labelled row's label runs from its Offset to the first space; its body follows the spaces.
int LabelLength(const BYTE* label);
const BYTE* BodyAfterLabel(const BYTE* label);

// The text offset just after the last character the row draws.
int RowTextEnd(const ReaderView& view, const LineEntry& entry);
