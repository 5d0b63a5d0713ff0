// Where the view may scroll to: the last screenful, the row that holds a text offset, and whether
// a stretch of text is on screen.
#include "view/reader_view.h"
#include "view/rows.h"

int ComputeMaxScroll(ReaderView* view) {
    if (!view || !view->Lines || view->TotalRows == 0 || view->LineCount == 0) {
        return -1;
    }
    // Count the rows that fit in the view's height, from the article's end upward.
    int room = static_cast<std::int16_t>(view->Height);
    int rows = 0;
    for (int i = view->LineCount - 1; i >= 0; --i) {
        const LineEntry& entry = view->Lines[i];
        if (entry.RowHeight > room) {
            break;
        }
        room -= entry.RowHeight;
        ++rows;
        if (HasGapAfter(entry.Style)) {
            room -= entry.RowHeight;
            ++rows;
        }
    }
    if (room < 0) {
        --rows; // the last gap row counted did not fit
    }
    view->MaxScroll = static_cast<WORD>(view->TotalRows - rows);
    return view->MaxScroll;
}

int ScrollToTextOffset(ReaderView* view, WORD offset) {
    if (!view || !view->Lines) {
        return 0;
    }
    int row = 0;
    for (const LineEntry* entry = view->Lines; entry->Style != 0; ++entry) {
        if (entry->Offset <= offset && offset <= RowTextEnd(*view, *entry)) {
            view->ScrollPos = static_cast<WORD>(row > view->MaxScroll ? view->MaxScroll : row);
            return 1;
        }
        row += RowsOf(*entry);
    }
    return 0;
}

bool TextWhollyShown(ReaderView* view, WORD start, WORD end) {
    if (!view || !view->Lines || !view->Text) {
        return false;
    }
    int row = 0;
    int room = static_cast<std::int16_t>(view->Height);
    for (const LineEntry* entry = view->Lines; entry->Style != 0; ++entry) {
        const bool holds =
            IsTextRow(*entry) && entry->Offset < end && start < RowTextEnd(*view, *entry);
        const bool onScreen = row >= view->ScrollPos && room >= entry->RowHeight;
        if (holds && !onScreen) {
            return false;
        }
        if (row >= view->ScrollPos) {
            room -= RowsOf(*entry) * entry->RowHeight;
        }
        row += RowsOf(*entry);
    }
    return true;
}
