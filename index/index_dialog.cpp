// The dialog around the index list: opening it over the main window, laying the list out again
// at every size change (keeping what the reader expanded), painting, keys, the scroll bar and
// clicks, and the article it closes with.
#include "index/choose_section.h"
#include "index/index_accessible.h"
#include "index/index_focus.h"
#include "index/index_layout.h"
#include "index/index_paint.h"
#include "index/index_text.h"
#include "platform/bars/scroll_bar.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/surface.h"
#include "platform/system/allocation.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"
#include "state/app_settings.h"
#include "state/colour_scheme.h"
#include "view/paint.h"

namespace {

constexpr int RightMargin = 5; // between the list and the client area's right edge

struct IndexDialogState {
    WORD result;
    HWND window;
    HDC surface;
    RECT area;
    IndexView* view;
    const FontChoice* font;
};

// The record the caller keeps for the dialog that runs in the window; none once it has ended.
IndexDialogState* StateOf(HWND window) {
    return reinterpret_cast<IndexDialogState*>(DialogInitParam(window));
}

void UpdateIndexScrollBar(IndexDialogState& dialog) {
    const IndexView* view = dialog.view;
    SCROLLINFO info{sizeof(SCROLLINFO),
                    SIF_RANGE | SIF_POS,
                    0,
                    view ? view->MaxScroll : 0,
                    0,
                    view ? view->ScrollPos : 0,
                    0};
    SetScrollInfo(dialog.window, SB_VERT, &info, TRUE);
}

void FillClientBackground(IndexDialogState& dialog, HDC surface) {
    RECT client{};
    GetClientRect(dialog.window, &client);
    FillViewRect(surface, 0, 0, client.right, client.bottom, ScreenColours().Background);
}

// Over the middle three quarters of the main window, as large as its recorded frame size says.
void PlaceOverOwner(IndexDialogState& dialog) {
    RECT owner{};
    const int width = AppSettings.FrameWidth;
    const int height = AppSettings.FrameHeight;
    if (!GetWindowRect(GetParent(dialog.window), &owner) || width <= 0 || height <= 0) {
        return; // no size to go by: the dialog keeps its own, centred
    }
    MoveWindow(dialog.window, owner.left + width / 8, owner.top + height / 8, 3 * width / 4,
               3 * height / 4, FALSE);
}

// What a screen reader reads in the dialog: the entries the list shows.
void ListContent(HWND window, AccessibleContent* content) {
    const IndexDialogState* dialog = StateOf(window);
    IndexListContent(dialog ? dialog->view : nullptr, content);
    content->name = u"Index";
}

void OnEnter(IndexDialogState& dialog);

// A screen reader's activation of an entry is Enter on it.
void ActivateEntry(HWND window, int entry) {
    IndexDialogState* dialog = StateOf(window);
    if (IndexLine* line = dialog ? ShownRunAt(dialog->view, entry) : nullptr) {
        FocusLine(dialog->view, line);
        OnEnter(*dialog);
    }
}

void Open(HWND window, IndexDialogState& dialog) {
    dialog.window = window;
    AccessibleClientArea list;
    list.role = AccessibleRole::List;
    list.content = ListContent;
    list.activate = ActivateEntry;
    ExposeClientArea(window, list);
    dialog.surface = GetDC(window);
    GetClientRect(window, &dialog.area);
    dialog.area.right -= GetSystemMetrics(SM_CXVSCROLL);
    BYTE* text = LoadIndexText();
    // Room for a hundred lines to begin with; the layout grows the table as it needs.
    dialog.view = CreateIndexView(dialog.surface, &dialog.area, *dialog.font, 100);
    if (dialog.view) {
        LayoutIndex(dialog.view, text);
        RevealArticle(dialog.view, dialog.result);
    } else {
        FreeMemory(text);
    }
    FocusArticle(dialog.view, dialog.result);
    UpdateIndexScrollBar(dialog);
    PlaceOverOwner(dialog);
    if (ScrollFocusIntoView(dialog.view)) {
        PaintIndex(dialog.view, true);
        UpdateIndexScrollBar(dialog);
    }
}

void LayOutAgain(IndexDialogState& dialog, int width, int height) {
    IndexView* view = dialog.view;
    SavedRun* saved = SaveShownRuns(view);
    ResizeIndexView(view, width - RightMargin, height);
    RestoreShownRuns(view, saved);
    FreeMemory(saved);
    if (view && view->MaxScroll == 0) {
        view->ScrollPos = 0;
    }
    FillClientBackground(dialog, dialog.surface);
    PaintIndex(view, true);
    UpdateIndexScrollBar(dialog);
}

void ScrollBy(IndexDialogState& dialog, int amount) {
    if (ScrollIndex(dialog.view, amount)) {
        PaintIndex(dialog.view, true);
    }
}

// Runs shown above the focus, at most: the steps Page Up and Page Down take.
int FocusPage(const IndexView* view) {
    return view->LinesDrawn > 1 ? view->LinesDrawn - 1 : 1;
}

bool IsHeader(const IndexLine* line) {
    return line && (line->Id & IndexGroupHeader);
}

bool IsExpanded(const IndexLine* line) {
    return line && (line->Style & IndexExpanded);
}

// Opens or closes the focused group when it is not so already; false when that changes nothing.
bool SetFocusedGroupOpen(IndexDialogState& dialog, bool open) {
    IndexLine* focus = FocusedLine(dialog.view);
    if (!IsHeader(focus) || IsExpanded(focus) == open) {
        return false;
    }
    ToggleGroup(dialog.view, focus);
    return true;
}

// Moves the focus (or opens and closes the focused group); false for a key that is not the list's.
bool MoveFocusForKey(IndexDialogState& dialog, WPARAM key) {
    IndexView* view = dialog.view;
    switch (key) {
    case VK_UP: MoveFocus(view, -1); return true;
    case VK_DOWN: MoveFocus(view, 1); return true;
    case VK_PRIOR: MoveFocus(view, -FocusPage(view)); return true;
    case VK_NEXT: MoveFocus(view, FocusPage(view)); return true;
    case VK_HOME: MoveFocus(view, -view->LineCount); return true;
    case VK_END: MoveFocus(view, view->LineCount); return true;
    case VK_RIGHT:
    case VK_ADD:
    case VK_OEM_PLUS: SetFocusedGroupOpen(dialog, true); return true;
    case VK_SUBTRACT:
    case VK_OEM_MINUS: SetFocusedGroupOpen(dialog, false); return true;
    case VK_LEFT:
        if (!SetFocusedGroupOpen(dialog, false)) {
            FocusEnclosingHeader(view);
        }
        return true;
    default:
        if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
            FocusEntryStartingWith(view, static_cast<WORD>(key));
            return true;
        }
        return false;
    }
}

// The keys move the focus line; the list scrolls only as far as it takes to keep it in sight.
bool OnKey(IndexDialogState& dialog, WPARAM key) {
    if (!dialog.view || !MoveFocusForKey(dialog, key)) {
        return false;
    }
    ScrollFocusIntoView(dialog.view);
    PaintIndex(dialog.view, true);
    UpdateIndexScrollBar(dialog);
    return true;
}

int ScrollAmount(IndexDialogState& dialog, WPARAM wParam) {
    const IndexView* view = dialog.view;
    const int position = view ? view->ScrollPos : 0;
    const int page = view ? view->LinesDrawn : 0;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: return -1;
    case SB_LINEDOWN: return 1;
    case SB_PAGEUP: return -page;
    case SB_PAGEDOWN: return page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return static_cast<std::int16_t>(HIWORD(wParam)) - position;
    case SB_TOP: return -position;
    // One line, as the line request, the same as in the main view: not to the end.
    case SB_BOTTOM: return 1;
    default: return 0;
    }
}

void OnScroll(IndexDialogState& dialog, WPARAM wParam, LPARAM lParam) {
    const int amount = ScrollAmount(dialog, wParam);
    if (amount != 0) {
        ScrollBy(dialog, amount);
    }
    DefWindowProcW(dialog.window, WM_VSCROLL, wParam, lParam);
    if (amount != 0) {
        UpdateIndexScrollBar(dialog);
    }
}

void OnClick(IndexDialogState& dialog, LPARAM lParam) {
    const int hit = HitTestIndex(dialog.view, LOWORD(lParam), HIWORD(lParam));
    if (hit > 0) {
        dialog.result = static_cast<WORD>(hit);
        EndDialog(dialog.window, hit);
    } else if (hit < 0) {
        UpdateIndexScrollBar(dialog);
    }
}

// Enter chooses the focused entry, or opens or closes the focused group and stays. Without a
// list it closes on the current article.
void OnEnter(IndexDialogState& dialog) {
    IndexLine* focus = FocusedLine(dialog.view);
    if (IsHeader(focus)) {
        ToggleGroup(dialog.view, focus);
        ScrollFocusIntoView(dialog.view);
        PaintIndex(dialog.view, true);
        UpdateIndexScrollBar(dialog);
        return;
    }
    if (focus && (focus->Id & IndexArticleEntry)) {
        dialog.result = focus->Id & IndexNumberMask;
    }
    EndDialog(dialog.window, IDOK);
}

INT_PTR OnCommand(IndexDialogState& dialog, WPARAM wParam) {
    switch (LOWORD(wParam)) {
    case IDOK: OnEnter(dialog); return 1;
    case IDCANCEL:
        dialog.result = 0;
        EndDialog(dialog.window, IDCANCEL);
        return 1;
    default: return 0;
    }
}

void Close(IndexDialogState& dialog) {
    ReleaseDC(dialog.window, dialog.surface);
    dialog.surface = nullptr;
    DestroyIndexView(dialog.view);
    dialog.view = nullptr;
}

INT_PTR IndexDialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        Open(window, *reinterpret_cast<IndexDialogState*>(lParam));
        return 0;
    }
    IndexDialogState* state = StateOf(window);
    if (!state) {
        return 0;
    }
    IndexDialogState& dialog = *state;
    switch (message) {
    case WM_SIZE: LayOutAgain(dialog, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_PAINT: PaintIndex(dialog.view, true); return 0;
    case WM_ERASEBKGND: FillClientBackground(dialog, reinterpret_cast<HDC>(wParam)); return 1;
    // Unlike the other messages, a key the list takes answers 0 and any other 1: the list's keys
    // go on to the default handling after it, every other key stops here, as it always has.
    case WM_KEYDOWN: return OnKey(dialog, wParam) ? 0 : 1;
    case WM_VSCROLL: OnScroll(dialog, wParam, lParam); return 1;
    case WM_LBUTTONDOWN: OnClick(dialog, lParam); return 0;
    case WM_COMMAND: return OnCommand(dialog, wParam);
    case WM_DESTROY: Close(dialog); return 0;
    default: return 0;
    }
}

} // namespace

WORD ChooseSection(HINSTANCE instance, HWND owner, WORD current, const FontChoice& font) {
    IndexDialogState dialog{};
    dialog.result = current;
    dialog.font = &font;
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IndexDialogTemplate), owner, IndexDialogProcedure,
                    reinterpret_cast<LPARAM>(&dialog));
    return dialog.result;
}
