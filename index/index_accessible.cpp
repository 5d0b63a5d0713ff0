#include "index/index_accessible.h"
#include "index/index_focus.h"

namespace {

// Where each line on screen is drawn: its top, or -1 for a line off screen or hidden.
std::vector<int> LineTops(IndexView* view) {
    std::vector<int> tops(view->LineCount + 1u, -1);
    int y = view->Top;
    int room = view->Height;
    for (IndexLine* line = FirstVisibleLine(view); line->Style != 0 && line->RowHeight <= room;
         ++line) {
        if (IsShown(*line)) {
            tops[line - view->Lines] = y;
            y += line->RowHeight;
            room -= line->RowHeight;
        }
    }
    return tops;
}

// Widens the entry's extent by a line drawn at top: its marker column and its text.
void AddToExtent(const IndexLine& line, int indent, int top, AccessibleEntry* entry) {
    if (top < 0) {
        return;
    }
    RECT& extent = entry->extent;
    const RECT drawn{line.X - indent, top, line.X + line.LineWidth, top + line.RowHeight};
    if (extent.bottom <= extent.top) {
        extent = drawn;
        return;
    }
    extent.left = std::min(extent.left, drawn.left);
    extent.right = std::max(extent.right, drawn.right);
    extent.bottom = std::max(extent.bottom, drawn.bottom);
}

} // namespace

IndexLine* ShownRunAt(IndexView* view, int entry) {
    if (!view || !view->Text || !view->Lines || entry < 0) {
        return nullptr;
    }
    const IndexLine* previous = nullptr;
    for (IndexLine* line = view->Lines; line->Style != 0; ++line) {
        if (!IsShown(*line)) {
            previous = nullptr;
            continue;
        }
        if (!(previous && previous->Id == line->Id) && entry-- == 0) {
            return line;
        }
        previous = line;
    }
    return nullptr;
}

void IndexListContent(IndexView* view, AccessibleContent* content) {
    if (!view || !view->Text || !view->Lines) {
        return;
    }
    const IndexLine* focus = FocusedLine(view);
    const std::vector<int> tops = LineTops(view);
    const IndexLine* previous = nullptr; // the shown line before, when it is of the same run
    for (const IndexLine* line = view->Lines; line->Style != 0; ++line) {
        if (!IsShown(*line)) {
            previous = nullptr;
            continue;
        }
        if (previous && previous->Id == line->Id) {
            content->text.back() = u' '; // a record broken over lines is one entry
        } else {
            AccessibleEntry entry;
            entry.expandable = (line->Id & IndexGroupHeader) != 0;
            entry.expanded = (line->Style & IndexExpanded) != 0;
            content->entries.push_back(entry);
        }
        if (line == focus) {
            content->caret = static_cast<int>(content->entries.size()) - 1;
        }
        AddToExtent(*line, view->Indent, tops[line - view->Lines], &content->entries.back());
        // Index characters are ISO 8859-1: each byte is its own code point.
        const BYTE* text = view->Text + line->Offset;
        content->text.append(text, text + line->Count);
        content->text.push_back(u'\n');
        previous = line;
    }
}
