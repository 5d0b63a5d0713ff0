// The year's list as the dialog draws it: the year with its two arrows, the schedule in force and
// why, a line of keys, the column headings and the rows that fit, this week's marked and the
// focused one outlined; where each row is; and what a screen reader reads of it.
#pragma once

#include "calendar/schedule_choice.h"
#include "calendar/year_readings.h"
#include "platform/accessibility/accessibility.h"
#include "platform/system/types.h"
#include "state/font_choice.h"
#include "yeardialog/year_rows.h"

#include <string>
#include <vector>

struct YearListState {
    HWND Window = nullptr;
    HDC Surface = nullptr;
    FontChoice Font{};
    HFONT Plain = nullptr; // owned, as is Bold
    HFONT Bold = nullptr;
    RECT Client{};
    YearReadings Year{};
    ScheduleInForce Schedule{};
    std::vector<std::string> Titles; // by article number
    int ThisWeek = -1;               // the row of this week's Saturday, when the year holds it
    int Focus = 0;
    int TopRow = 0;
    int RowHeight = 0;
    int RowsShown = 0; // whole rows that fit below the headings
    int ListTop = 0;
    int ArrowWidth = 0;
    int ColumnX[YearColumnCount + 1]{}; // each column's left edge, and the last one's right
    WORD Result = 0;
};

// The reader's face at a list's size, plain and bold; released with ReleaseYearFonts.
void MakeYearFonts(YearListState* list);
void ReleaseYearFonts(YearListState* list);

// The heights and the columns' places for the client area and the year's texts.
void MeasureYearList(YearListState* list);
int MaxTopRow(const YearListState& list);
// Scrolls the least that shows the focused row whole.
void KeepFocusInView(YearListState* list);

void PaintYearList(const YearListState& list);

// The row under a point of the client area, or -1.
int YearRowAt(const YearListState& list, int x, int y);
// -1 and +1 for the title line's previous and next arrows, 0 elsewhere.
int YearArrowAt(const YearListState& list, int x, int y);

// The rows as a list: named by the title line, a line a row (this week's says so), the caret on
// the focused row.
void YearListContent(const YearListState& list, AccessibleContent* content);
