// The dialog around the year's list: the year shown and its rows, the keys and clicks that move
// the focus or change the year, painting, the scroll bar, and what a screen reader reads.
#include "archive/article_titles.h"
#include "calendar/this_week.h"
#include "platform/accessibility/accessibility.h"
#include "platform/bars/scroll_bar.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/message_box.h"
#include "platform/drawing/surface.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"
#include "state/colour_scheme.h"
#include "view/paint.h"
#include "yeardialog/year_paint.h"
#include "yeardialog/years_readings.h"

#include <algorithm>

namespace {

// The record the caller keeps for the dialog that runs in the window; none once it has ended.
YearListState* StateOf(HWND window) {
    return reinterpret_cast<YearListState*>(DialogInitParam(window));
}

DayNumber Today() {
    const CivilDate today = TodayLocalDate();
    return DayNumberFromCivil(today.month, today.day, today.year);
}

void UpdateScrollBar(YearListState& dialog) {
    SCROLLINFO info{
        sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 0, MaxTopRow(dialog), 0, dialog.TopRow, 0};
    SetScrollInfo(dialog.Window, SB_VERT, &info, TRUE);
}

void Repaint(YearListState& dialog) {
    PaintYearList(dialog);
    UpdateScrollBar(dialog);
}

// Lists the year in the schedule now in force; the focus goes to this week's row when the year
// holds it, else to the first.
void ShowYear(YearListState& dialog, std::int32_t hebrewYear) {
    dialog.Schedule = CurrentSchedule();
    if (!ListYearReadings(hebrewYear, dialog.Schedule.Israel, &dialog.Year)) {
        return;
    }
    dialog.ThisWeek = ThisWeeksRow(dialog.Year, Today());
    dialog.Focus = dialog.ThisWeek >= 0 ? dialog.ThisWeek : 0;
    dialog.TopRow = 0;
    MeasureYearList(&dialog);
    KeepFocusInView(&dialog);
    Repaint(dialog);
}

void StepYear(YearListState& dialog, int step) {
    if (IsListedHebrewYear(dialog.Year.HebrewYear + step)) {
        ShowYear(dialog, dialog.Year.HebrewYear + step);
    }
}

void Choose(YearListState& dialog, int row) {
    if (row >= 0 && row < dialog.Year.Count) {
        dialog.Result = dialog.Year.Saturdays[row].Article;
        EndDialog(dialog.Window, IDOK);
    }
}

void ListContent(HWND window, AccessibleContent* content) {
    if (const YearListState* dialog = StateOf(window)) {
        YearListContent(*dialog, content);
    }
}

void ActivateRow(HWND window, int row) {
    if (YearListState* dialog = StateOf(window)) {
        Choose(*dialog, row);
    }
}

void Open(HWND window, YearListState& dialog) {
    dialog.Window = window;
    dialog.Surface = GetDC(window);
    dialog.Titles = LoadArticleTitles();
    MakeYearFonts(&dialog);
    AccessibleClientArea list;
    list.role = AccessibleRole::List;
    list.content = ListContent;
    list.activate = ActivateRow;
    ExposeClientArea(window, list);
    GetClientRect(window, &dialog.Client);
    ShowYear(dialog, HebrewYearOfWeek(Today()));
}

void OnSize(YearListState& dialog, int width, int height) {
    dialog.Client = RECT{0, 0, width, height};
    MeasureYearList(&dialog);
    KeepFocusInView(&dialog);
    Repaint(dialog);
}

// false for a key that is not the list's.
bool MoveForKey(YearListState& dialog, WPARAM key) {
    const int page = std::max(1, dialog.RowsShown - 1);
    switch (key) {
    case VK_UP: dialog.Focus -= 1; break;
    case VK_DOWN: dialog.Focus += 1; break;
    case VK_PRIOR: dialog.Focus -= page; break;
    case VK_NEXT: dialog.Focus += page; break;
    case VK_HOME: dialog.Focus = 0; break;
    case VK_END: dialog.Focus = dialog.Year.Count - 1; break;
    case VK_LEFT: StepYear(dialog, -1); return true;
    case VK_RIGHT: StepYear(dialog, +1); return true;
    default: return false;
    }
    dialog.Focus = std::clamp(dialog.Focus, 0, std::max(0, dialog.Year.Count - 1));
    KeepFocusInView(&dialog);
    Repaint(dialog);
    return true;
}

void OnScroll(YearListState& dialog, WPARAM wParam, LPARAM lParam) {
    int top = dialog.TopRow;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: top -= 1; break;
    case SB_LINEDOWN: top += 1; break;
    case SB_PAGEUP: top -= dialog.RowsShown; break;
    case SB_PAGEDOWN: top += dialog.RowsShown; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: top = static_cast<std::int16_t>(HIWORD(wParam)); break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = MaxTopRow(dialog); break;
    default: break;
    }
    dialog.TopRow = std::clamp(top, 0, MaxTopRow(dialog));
    DefWindowProcW(dialog.Window, WM_VSCROLL, wParam, lParam);
    Repaint(dialog);
}

// A click on the title line's arrows changes the year; a click on a row focuses it, and a
// second one on the focused row (the second press of a double-click) opens its article.
void OnClick(YearListState& dialog, LPARAM lParam, bool doubleClick) {
    const int x = static_cast<std::int16_t>(LOWORD(lParam));
    const int y = static_cast<std::int16_t>(HIWORD(lParam));
    const int arrow = YearArrowAt(dialog, x, y);
    if (arrow != 0) {
        StepYear(dialog, arrow);
        return;
    }
    const int row = YearRowAt(dialog, x, y);
    if (row < 0) {
        return;
    }
    if (doubleClick || row == dialog.Focus) {
        Choose(dialog, row);
        return;
    }
    dialog.Focus = row;
    Repaint(dialog);
}

INT_PTR OnCommand(YearListState& dialog, WPARAM wParam) {
    switch (LOWORD(wParam)) {
    case IDOK: Choose(dialog, dialog.Focus); return 1;
    case IDCANCEL:
        dialog.Result = 0;
        EndDialog(dialog.Window, IDCANCEL);
        return 1;
    default: return 0;
    }
}

void Close(YearListState& dialog) {
    ReleaseYearFonts(&dialog);
    ReleaseDC(dialog.Window, dialog.Surface);
    dialog.Surface = nullptr;
}

INT_PTR YearDialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        Open(window, *reinterpret_cast<YearListState*>(lParam));
        return 0;
    }
    YearListState* state = StateOf(window);
    if (!state) {
        return 0;
    }
    YearListState& dialog = *state;
    switch (message) {
    case WM_SIZE: OnSize(dialog, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_PAINT: PaintYearList(dialog); return 0;
    case WM_ERASEBKGND: return 1; // the list paints every pixel of the client area
    case WM_KEYDOWN: return MoveForKey(dialog, wParam) ? 0 : 1;
    case WM_VSCROLL: OnScroll(dialog, wParam, lParam); return 1;
    case WM_LBUTTONDOWN: OnClick(dialog, lParam, false); return 0;
    case WM_LBUTTONDBLCLK: OnClick(dialog, lParam, true); return 0;
    case WM_COMMAND: return OnCommand(dialog, wParam);
    case WM_DESTROY: Close(dialog); return 0;
    default: return 0;
    }
}

} // namespace

WORD ShowYearsReadings(HINSTANCE instance, HWND owner, const FontChoice& font) {
    YearListState dialog{};
    dialog.Font = font;
    DialogBoxParamW(instance, MAKEINTRESOURCEW(YearsReadingsTemplate), owner, YearDialogProcedure,
                    reinterpret_cast<LPARAM>(&dialog));
    return dialog.Result;
}
