/*
 * Turns a scroll position, which counts gap rows, into a table entry, and finds where a labelled
 * row's label ends and its body begins. FindFirstRow walks the table from its top, while
 * RowTextEnd relies on BodyAfterLabel, which relies on LabelLength.
 */
#include "view/rows.h"

PaintStart FindFirstRow(ReaderView* view) {
    if (view->ScrollPos > view->TotalRows) {
        view->ScrollPos = view->MaxScroll;
    }
    int row = 0;
    LineEntry* entry = view->Lines;
    const LineEntry* previous = nullptr;
    while (row < view->ScrollPos && entry->Style != 0) {
        // When the first entry has a gap row and ScrollPos is 1, row jumps from 0 to 2, past the
        // position, so the gap case below applies.
        row += RowsOf(*entry);
        previous = entry;
        ++entry;
    }
    if (row > view->ScrollPos) {
        // The position is the gap row after the previous entry: start one gap lower.
        return PaintStart{entry, view->Top + previous->RowHeight,
                          view->Height - previous->RowHeight};
    }
    return PaintStart{entry, view->Top, view->Height};
}

int LabelLength(const BYTE* label) {
    int n = 0;
    while (label[n] != 0 && label[n] != 0x20) {
        ++n;
    }
    return n;
}

const BYTE* BodyAfterLabel(const BYTE* label) {
    const BYTE* body = label + LabelLength(label);
    while (*body == 0x20) {
        ++body;
    }
    return body;
}

int RowTextEnd(const ReaderView& view, const LineEntry& entry) {
    if (entry.LabelWidth == 0 || !view.Text) {
        return entry.Offset + entry.Count;
    }
    // Count leaves out the label and its spaces, so the body's start must be found first.
    return static_cast<int>(BodyAfterLabel(view.Text + entry.Offset) - view.Text) + entry.Count;
}
