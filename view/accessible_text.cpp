/*
 * Presents the article to assistive technology as one run of plain text, with a line feed after
 * each paragraph. ForEachReadRecord decides which records are read and where each starts, and both
 * offset converters and MainViewContent walk through it, so that text and positions agree.
 * ExposeMainView registers the three callbacks, and each looks up the current view afresh on every
 * call.
 */
#include "view/accessible_text.h"

#include "state/app_settings.h"
#include "view/character_cells.h"
#include "view/rows.h"
#include "view/search.h"

namespace {

// The records read as text, each with where its text starts in the plain text.
template <typename Visit> void ForEachReadRecord(const ReaderView& view, Visit visit) {
    int start = 0;
    for (const ParagraphRecord& record : ArticleRecords(view.Text)) {
        if (IsRuleStyle(record.style)) {
            continue;
        }
        // A visitor returns true to end the walk early.
        if (visit(record, start)) {
            return;
        }
        start += record.length + 1; // and its line end
    }
}

int TextStart(const ParagraphRecord& record) {
    return record.offset + 2;
}

// The plain text's offset of an article offset, or -1 for one outside every read record.
int PlainOffsetOf(const ReaderView& view, int articleOffset) {
    int found = -1;
    ForEachReadRecord(view, [&](const ParagraphRecord& record, int start) {
        const int inside = articleOffset - TextStart(record);
        // The position just past the text is accepted, so a match that ends with its paragraph
        // maps to the line end. With text at article offset 102 and plain start 40, offset 105
        // gives 43.
        if (inside >= 0 && inside <= record.length) {
            found = start + inside;
            return true;
        }
        return false;
    });
    return found;
}

// The article offset of a character of the plain text, or -1 (a line end, past the end).
int ArticleOffsetOf(const ReaderView& view, int plainOffset) {
    int found = -1;
    ForEachReadRecord(view, [&](const ParagraphRecord& record, int start) {
        const int inside = plainOffset - start;
        if (inside >= 0 && inside < record.length) {
            found = TextStart(record) + inside;
        }
        // Stops at the record that holds the offset. For a line end, the next record sees -1 and
        // stops the walk with nothing found.
        return inside < record.length;
    });
    return found;
}

ReaderView* ReadableView() {
    ReaderView* view = AppSettings.View;
    return view && view->Text && view->Lines ? view : nullptr;
}

} // namespace

void MainViewContent(HWND, AccessibleContent* content) {
    ReaderView* view = ReadableView();
    if (!view) {
        return;
    }
    const PaintStart start = FindFirstRow(view);
    // Style 0 marks the end of the rows, so there is no first character on screen.
    const int firstShown = start.entry && start.entry->Style != 0 ? start.entry->Offset : -1;
    ForEachReadRecord(*view, [&](const ParagraphRecord& record, int) {
        // Agrees with the walk's own start as long as the content arrives with empty text.
        const int textStart = static_cast<int>(content->text.size());
        if (firstShown >= TextStart(record) && firstShown <= TextStart(record) + record.length) {
            content->caret = textStart + firstShown - TextStart(record);
        }
        if (IsHeadingStyle(record.style)) {
            content->headings.push_back({textStart, textStart + record.length});
        }
        // Article characters are ISO 8859-1: each byte is its own code point.
        content->text.append(record.text, record.text + record.length);
        content->text.push_back(u'\n');
        return false;
    });
    const HeadingLine portion = ReadHeadings(view->Text).portion;
    if (portion.text) {
        content->name.assign(portion.text, portion.text + portion.length);
    }
    if (view->HighlightEnd > view->HighlightStart) {
        const int selectionStart = PlainOffsetOf(*view, view->HighlightStart);
        const int selectionEnd = PlainOffsetOf(*view, view->HighlightEnd);
        // Both ends must map into the read text. Otherwise there is no selection and the caret
        // stays at the first character shown.
        if (selectionStart >= 0 && selectionEnd > selectionStart) {
            content->selectionStart = selectionStart;
            content->selectionEnd = selectionEnd;
            content->caret = selectionStart;
        }
    }
}

bool MainViewCharacterExtent(HWND, int offset, RECT* extent) {
    ReaderView* view = ReadableView();
    const int articleOffset = view ? ArticleOffsetOf(*view, offset) : -1;
    // An offset of 0 or more also proves that the view is not null.
    return articleOffset >= 0 && CharacterCell(view, articleOffset, extent);
}

int MainViewOffsetAtPoint(HWND, POINT point) {
    ReaderView* view = ReadableView();
    const int articleOffset = view ? CharacterAtPoint(view, point.x, point.y) : -1;
    return articleOffset >= 0 ? PlainOffsetOf(*view, articleOffset) : -1;
}

void ExposeMainView(HWND window) {
    AccessibleClientArea area;
    area.role = AccessibleRole::Document;
    area.content = MainViewContent;
    area.characterExtent = MainViewCharacterExtent;
    area.offsetAtPoint = MainViewOffsetAtPoint;
    ExposeClientArea(window, area);
}
