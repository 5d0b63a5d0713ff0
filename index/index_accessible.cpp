#include "index/index_accessible.h"
#include "index/index_focus.h"

void IndexListContent(IndexView* view, AccessibleContent* content) {
    if (!view || !view->Text || !view->Lines) {
        return;
    }
    const IndexLine* focus = FocusedLine(view);
    int entries = 0;
    const IndexLine* previous = nullptr; // the shown line before, when it is of the same run
    for (const IndexLine* line = view->Lines; line->Style != 0; ++line) {
        if (!IsShown(*line)) {
            previous = nullptr;
            continue;
        }
        if (previous && previous->Id == line->Id) {
            content->text.back() = u' '; // a record broken over lines is one entry
        } else {
            ++entries;
        }
        if (line == focus) {
            content->caret = entries - 1;
        }
        // Index characters are ISO 8859-1: each byte is its own code point.
        const BYTE* text = view->Text + line->Offset;
        content->text.append(text, text + line->Count);
        content->text.push_back(u'\n');
        previous = line;
    }
}
