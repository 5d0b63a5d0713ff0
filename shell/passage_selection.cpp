#include "shell/passage_selection.h"
#include "output/copy_article.h"
#include "platform/windows/window.h"
#include "state/app_settings.h"
#include "view/character_cells.h"
#include "view/main_view.h"
#include "view/paint.h"
#include "view/scroll_bar_sync.h"
#include "view/selection.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A press moves this far in either direction before it counts as a drag, so that an unsteady
// click still turns the page.
constexpr int DragDistance = 4;

// The press under way, and what the last plain click did, which a drag after a double-click
// takes back.
struct Press {
    bool down = false;
    bool dragged = false;
    bool secondOfDouble = false; // the press is the second of a double-click
    bool byWords = false;
    int x = 0;
    int y = 0;
    LPARAM position = 0;  // of the press, as the message gave it
    WORD anchorStart = 0; // the offset pressed on, or with byWords the word pressed on
    WORD anchorEnd = 0;
    bool clickTurnedPage = false;
    WORD positionBeforeClick = 0;
};
Press press;

// Mouse positions are signed: a drag held outside the window goes below 0.
int XOf(LPARAM position) {
    return static_cast<short>(LOWORD(position));
}

int YOf(LPARAM position) {
    return static_cast<short>(HIWORD(position));
}

void ShowSelection() {
    PaintView(AppSettings.View, 1);
}

void ExtendTo(ReaderView* view, int x, int y) {
    const WORD at = TextOffsetAt(view, x, y);
    WORD start = at;
    WORD end = at;
    if (press.byWords) {
        WordAround(*view, at, &start, &end);
    }
    SelectPassage(view, std::min(start, press.anchorStart), std::max(end, press.anchorEnd));
    ShowSelection();
}

// The first click of the double-click turned the page the word was on: the words are taken from
// the page the reader saw.
void StartSelectingWords(HWND window, ReaderView* view) {
    if (press.clickTurnedPage) {
        view->ScrollPos = press.positionBeforeClick;
        press.clickTurnedPage = false;
        UpdateScrollBar(window);
    }
    press.byWords = true;
    WordAround(*view, TextOffsetAt(view, press.x, press.y), &press.anchorStart, &press.anchorEnd);
}

void FinishPress() {
    press.down = false;
    ReleaseCapture();
}

} // namespace

LRESULT OnLeftButtonDown(HWND window, LPARAM position) {
    ReaderView* view = AppSettings.View;
    if (!view) {
        return 0;
    }
    press.down = true;
    press.dragged = false;
    press.secondOfDouble = false;
    press.byWords = false;
    press.position = position;
    press.x = XOf(position);
    press.y = YOf(position);
    press.anchorStart = press.anchorEnd = TextOffsetAt(view, press.x, press.y);
    SetCapture(window);
    return 0;
}

// The second press of a double-click is a press like any other: released where it was, it turns
// the next page. Only a drag from it selects, by whole words.
LRESULT OnLeftButtonDoubleClick(HWND window, LPARAM position) {
    const LRESULT result = OnLeftButtonDown(window, position);
    press.secondOfDouble = true;
    return result;
}

LRESULT OnMouseMove(HWND window, WPARAM keys, LPARAM position) {
    ReaderView* view = AppSettings.View;
    if (!view || !press.down || !(keys & MK_LBUTTON)) {
        return 0;
    }
    const int x = XOf(position);
    const int y = YOf(position);
    if (!press.dragged && std::abs(x - press.x) < DragDistance &&
        std::abs(y - press.y) < DragDistance) {
        return 0;
    }
    if (!press.dragged && press.secondOfDouble) {
        StartSelectingWords(window, view);
    }
    press.dragged = true;
    ExtendTo(view, x, y);
    return 0;
}

LRESULT OnLeftButtonUp(HWND window, LPARAM) {
    ReaderView* view = AppSettings.View;
    if (!view || !press.down) {
        return 0;
    }
    FinishPress();
    if (press.dragged) {
        press.clickTurnedPage = false;
        OfferSelectionAsPrimary(view);
        return 0;
    }
    // A plain click: it drops a selection and turns the page, as a click always has.
    ClearSelection(window);
    press.positionBeforeClick = view->ScrollPos;
    press.clickTurnedPage = ClickPage(window, view, LOWORD(press.position), HIWORD(press.position));
    return 0;
}

void ClearSelection(HWND) {
    ReaderView* view = AppSettings.View;
    if (view && HasSelection(*view)) {
        SelectPassage(view, 0, 0);
        ShowSelection();
    }
}

void SelectRowsFromKeyboard(HWND window, int rows) {
    ReaderView* view = AppSettings.View;
    if (!view || !SelectByRows(view, rows)) {
        return;
    }
    RECT end{};
    if (rows > 0 && !CharacterCell(view, view->SelectionEnd - 1, &end)) {
        ScrollMainView(window, rows);
    }
    ShowSelection();
    OfferSelectionAsPrimary(view);
}
