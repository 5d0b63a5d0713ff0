#include "view/accessible_text.h"

#include "state/app_settings.h"
#include "view/rows.h"

void MainViewContent(HWND, AccessibleContent* content) {
    ReaderView* view = AppSettings.View;
    if (!view || !view->Text || !view->Lines) {
        return;
    }
    const PaintStart start = FindFirstRow(view);
    const int firstShown = start.entry && start.entry->Style != 0 ? start.entry->Offset : -1;
    for (const ParagraphRecord& record : ArticleRecords(view->Text)) {
        if (IsRuleStyle(record.style)) {
            continue;
        }
        const int textStart = record.offset + 2;
        if (firstShown >= textStart && firstShown <= textStart + record.length) {
            content->caret = static_cast<int>(content->text.size()) + firstShown - textStart;
        }
        // Article characters are ISO 8859-1: each byte is its own code point.
        content->text.append(record.text, record.text + record.length);
        content->text.push_back(u'\n');
    }
}

void ExposeMainView(HWND window) {
    ExposeClientArea(window, AccessibleRole::Document, MainViewContent);
}
