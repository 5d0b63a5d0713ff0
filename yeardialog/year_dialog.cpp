// The dialog around the year's list: the year shown and its rows, the keys and clicks that move
// the focus or change the year, painting, the scroll bar, and what a screen reader reads.
#include "archive/article_titles.h"
#include "calendar/this_week.h"
#include "platform/accessibility.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/scroll_bar.h"
#include "platform/surface.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "state/colour_scheme.h"
#include "view/paint.h"
#include "yeardialog/year_paint.h"
#include "yeardialog/years_readings.h"

#include <algorithm>

namespace {

YearListState dialog; // only one can be open

DayNumber Today() {
    const CivilDate today = TodayLocalDate();
    return DayNumberFromCivil(today.month, today.day, today.year);
}

void UpdateScrollBar() {
    SCROLLINFO info{
        sizeof(SCROLLINFO), SIF_RANGE | SIF_POS, 0, MaxTopRow(dialog), 0, dialog.TopRow, 0};
    SetScrollInfo(dialog.Window, SB_VERT, &info, TRUE);
}

void Repaint() {
    PaintYearList(dialog);
    UpdateScrollBar();
}

// Lists the year in the schedule now in force; the focus goes to this week's row when the year
// holds it, else to the first.
void ShowYear(std::int32_t hebrewYear) {
    dialog.Schedule = CurrentSchedule();
    if (!ListYearReadings(hebrewYear, dialog.Schedule.Israel, &dialog.Year)) {
        return;
    }
    dialog.ThisWeek = ThisWeeksRow(dialog.Year, Today());
    dialog.Focus = dialog.ThisWeek >= 0 ? dialog.ThisWeek : 0;
    dialog.TopRow = 0;
    MeasureYearList(&dialog);
    KeepFocusInView(&dialog);
    Repaint();
}

void StepYear(int step) {
    if (IsListedHebrewYear(dialog.Year.HebrewYear + step)) {
        ShowYear(dialog.Year.HebrewYear + step);
    }
}

void Choose(int row) {
    if (row >= 0 && row < dialog.Year.Count) {
        dialog.Result = dialog.Year.Saturdays[row].Article;
        EndDialog(dialog.Window, IDOK);
    }
}

void ListContent(HWND, AccessibleContent* content) {
    YearListContent(dialog, content);
}

void ActivateRow(HWND, int row) {
    Choose(row);
}

void Open(HWND window) {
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
    ShowYear(HebrewYearOfWeek(Today()));
}

void OnSize(int width, int height) {
    dialog.Client = RECT{0, 0, width, height};
    MeasureYearList(&dialog);
    KeepFocusInView(&dialog);
    Repaint();
}

// false for a key that is not the list's.
bool MoveForKey(WPARAM key) {
    const int page = std::max(1, dialog.RowsShown - 1);
    switch (key) {
    case VK_UP: dialog.Focus -= 1; break;
    case VK_DOWN: dialog.Focus += 1; break;
    case VK_PRIOR: dialog.Focus -= page; break;
    case VK_NEXT: dialog.Focus += page; break;
    case VK_HOME: dialog.Focus = 0; break;
    case VK_END: dialog.Focus = dialog.Year.Count - 1; break;
    case VK_LEFT: StepYear(-1); return true;
    case VK_RIGHT: StepYear(+1); return true;
    default: return false;
    }
    dialog.Focus = std::clamp(dialog.Focus, 0, std::max(0, dialog.Year.Count - 1));
    KeepFocusInView(&dialog);
    Repaint();
    return true;
}

void OnScroll(HWND window, WPARAM wParam, LPARAM lParam) {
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
    DefWindowProcW(window, WM_VSCROLL, wParam, lParam);
    Repaint();
}

// A click on the title line's arrows changes the year; a click on a row focuses it, and a
// second one on the focused row (the second press of a double-click) opens its article.
void OnClick(LPARAM lParam, bool doubleClick) {
    const int x = static_cast<std::int16_t>(LOWORD(lParam));
    const int y = static_cast<std::int16_t>(HIWORD(lParam));
    const int arrow = YearArrowAt(dialog, x, y);
    if (arrow != 0) {
        StepYear(arrow);
        return;
    }
    const int row = YearRowAt(dialog, x, y);
    if (row < 0) {
        return;
    }
    if (doubleClick || row == dialog.Focus) {
        Choose(row);
        return;
    }
    dialog.Focus = row;
    Repaint();
}

INT_PTR OnCommand(WPARAM wParam) {
    switch (LOWORD(wParam)) {
    case IDOK: Choose(dialog.Focus); return 1;
    case IDCANCEL:
        dialog.Result = 0;
        EndDialog(dialog.Window, IDCANCEL);
        return 1;
    default: return 0;
    }
}

void Close(HWND window) {
    ReleaseYearFonts(&dialog);
    ReleaseDC(window, dialog.Surface);
    dialog.Surface = nullptr;
}

INT_PTR YearDialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: Open(window); return 0;
    case WM_SIZE: OnSize(LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_PAINT: PaintYearList(dialog); return 0;
    case WM_ERASEBKGND: return 1; // the list paints every pixel of the client area
    case WM_KEYDOWN: return MoveForKey(wParam) ? 0 : 1;
    case WM_VSCROLL: OnScroll(window, wParam, lParam); return 1;
    case WM_LBUTTONDOWN: OnClick(lParam, false); return 0;
    case WM_LBUTTONDBLCLK: OnClick(lParam, true); return 0;
    case WM_COMMAND: return OnCommand(wParam);
    case WM_DESTROY: Close(window); return 0;
    default: return 0;
    }
}

} // namespace

WORD ShowYearsReadings(HINSTANCE instance, HWND owner, const FontChoice& font) {
    dialog = YearListState{};
    dialog.Font = font;
    DialogBoxParamW(instance, MAKEINTRESOURCEW(YearsReadingsTemplate), owner, YearDialogProcedure,
                    0);
    dialog.Titles.clear();
    return dialog.Result;
}
