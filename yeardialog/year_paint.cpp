/*
 * Lays out, draws and hit-tests the year's list from the measurements kept in YearListState. The
 * fonts come first, since measuring selects the bold one; measuring then sets the row height, the
 * rows that fit and the column edges, which scrolling, painting, clicks and the accessible entries
 * all read. A change of year or client area therefore needs a new measurement before the next
 * paint. The surface is kept between paints, so each use puts back the font it found.
 */
#include "yeardialog/year_paint.h"
#include "platform/drawing/surface.h"
#include "state/colour_scheme.h"
#include "view/paint.h"

#include <algorithm>

namespace {

constexpr int Margin = 8;
constexpr int ColumnGap = 16;
constexpr int DefaultPoints = 10;
constexpr WCHAR ThisWeekMarker[] = u"\u00BB"; // », before this week's date
constexpr WCHAR PreviousArrow[] = u"<";
constexpr WCHAR NextArrow[] = u">";
constexpr const char16_t* KeysLine =
    u"Left and Right: the previous and next year.  Enter or a double-click: read the article.";

// Measures in the font now selected into the surface, so the caller selects the face first.
int TextWidth(HDC surface, const std::u16string& text) {
    SIZE size{};
    GetTextExtentPoint32W(surface, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// DT_NOPREFIX draws an ampersand as itself instead of underlining the next letter.
void DrawAt(HDC surface, const std::u16string& text, int x, int y, int height) {
    RECT box{x, y, x + TextWidth(surface, text), y + height};
    DrawTextW(surface, text.c_str(), static_cast<int>(text.size()), &box,
              DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
}

// With ListTop 80, RowHeight 16 and TopRow 7, row 9 starts at 80 + 2 * 16 = 112.
int RowTop(const YearListState& list, int row) {
    return list.ListTop + (row - list.TopRow) * list.RowHeight;
}

// The rows drawn: from the top row, as many as fit.
int LastShownRow(const YearListState& list) {
    // Inclusive: 50 rows, TopRow 45 and room for 10 give 49. An empty year with TopRow 0 gives -1,
    // so loops up to it do not run.
    return std::min(list.Year.Count, list.TopRow + list.RowsShown) - 1;
}

int TitleTop() {
    return Margin;
}

void DrawRow(const YearListState& list, const YearRow& row, int y, bool thisWeek) {
    HDC surface = list.Surface;
    if (thisWeek) {
        DrawAt(surface, ThisWeekMarker, Margin, y, list.RowHeight);
    }
    for (int column = 0; column < YearColumnCount; ++column) {
        DrawAt(surface, row.Columns[column], list.ColumnX[column], y, list.RowHeight);
    }
}

} // namespace

void MakeYearFonts(YearListState* list) {
    LOGFONTW font{};
    const int points = list->Font.FontSize > 0 ? list->Font.FontSize : DefaultPoints;
    // A negative height asks for the character height without internal leading: 10 points at 96
    // dots per inch give -13.
    font.lfHeight = -MulDiv(points, GetDeviceCaps(list->Surface, LOGPIXELSY), 72);
    // Stops one short of the array, so the last unit keeps the 0 it was initialised with and ends
    // the name.
    for (std::size_t i = 0; i + 1 < std::size(font.lfFaceName) && list->Font.FontName[i] != 0;
         ++i) {
        font.lfFaceName[i] = list->Font.FontName[i];
    }
    font.lfWeight = FW_NORMAL;
    list->Plain = CreateFontIndirectW(&font);
    font.lfWeight = FW_BOLD;
    list->Bold = CreateFontIndirectW(&font);
}

// A font must not be deleted while selected into a surface; measuring and painting both restore
// the earlier font before they return.
void ReleaseYearFonts(YearListState* list) {
    DeleteObject(list->Plain);
    DeleteObject(list->Bold);
    list->Plain = list->Bold = nullptr;
}

void MeasureYearList(YearListState* list) {
    HDC surface = list->Surface;
    HGDIOBJ before = SelectObject(surface, list->Bold);
    TEXTMETRICW metrics{};
    GetTextMetricsW(surface, &metrics);
    // At least 1, because the row counts and the hit test divide by it.
    list->RowHeight = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
    // The width of two characters gives each single arrow a wider target to click.
    list->ArrowWidth = TextWidth(surface, u"<<");
    // The year, its schedule, the keys, a gap of half a row, the headings.
    list->ListTop = TitleTop() + 4 * list->RowHeight + list->RowHeight / 2;
    // With RowHeight 16, ListTop is 8 + 64 + 8 = 80; a client height of 400 leaves (392 - 80) / 16
    // = 19 whole rows. A window too short for any still counts one.
    const int bottom = list->Client.bottom - Margin;
    list->RowsShown = std::max(1, (bottom - list->ListTop) / list->RowHeight);
    // Each column as wide as its widest text, in the bold face of this week's row.
    int widths[YearColumnCount]{};
    // Row -1 stands for the headings, so they widen the columns as well.
    for (int row = -1; row < list->Year.Count; ++row) {
        const YearRow texts =
            row < 0 ? YearColumnHeadings() : YearRowTexts(list->Year, row, list->Titles);
        for (int column = 0; column < YearColumnCount; ++column) {
            widths[column] = std::max(widths[column], TextWidth(surface, texts.Columns[column]));
        }
    }
    // Room for the marker and a space, kept on every row so that the dates line up.
    list->ColumnX[0] = Margin + TextWidth(surface, u"\u00BB ");
    // A first column starting at 20 with width 60 puts the second at 20 + 60 + 16 = 96. No gap
    // follows the last column, so the final entry is its right edge.
    for (int column = 0; column < YearColumnCount; ++column) {
        list->ColumnX[column + 1] =
            list->ColumnX[column] + widths[column] + (column + 1 < YearColumnCount ? ColumnGap : 0);
    }
    SelectObject(surface, before);
}

int MaxTopRow(const YearListState& list) {
    // 50 rows with 19 shown give 31; a list that fits whole gives 0.
    return std::max(0, list.Year.Count - list.RowsShown);
}

void KeepFocusInView(YearListState* list) {
    if (list->Focus < list->TopRow) {
        list->TopRow = list->Focus;
    } else if (list->Focus >= list->TopRow + list->RowsShown) {
        // Focus 25 with 19 rows shown gives a top row of 7, so rows 7 to 25 are visible.
        list->TopRow = list->Focus - list->RowsShown + 1;
    }
    // After the window grows, the old top row may leave blank space at the end; this pulls it
    // back.
    list->TopRow = std::clamp(list->TopRow, 0, MaxTopRow(*list));
}

void PaintYearList(const YearListState& list) {
    HDC surface = list.Surface;
    // Before a year is listed or once the surface is released, nothing is drawn, not even the
    // background.
    if (!surface || list.Year.Count == 0) {
        return;
    }
    const ColourScheme& colours = ScreenColours();
    FillViewRect(surface, 0, 0, list.Client.right, list.Client.bottom, colours.Background);
    const COLORREF textBefore = SetTextColor(surface, colours.Text);
    const int modeBefore = SetBkMode(surface, TRANSPARENT);
    HGDIOBJ fontBefore = SelectObject(surface, list.Bold);

    const int arrowsRight = Margin + 2 * list.ArrowWidth;
    DrawAt(surface, PreviousArrow, Margin, TitleTop(), list.RowHeight);
    DrawAt(surface, NextArrow, Margin + list.ArrowWidth, TitleTop(), list.RowHeight);
    DrawAt(surface, YearHeading(list.Year), arrowsRight + Margin, TitleTop(), list.RowHeight);
    SelectObject(surface, list.Plain);
    DrawAt(surface, ScheduleDescription(list.Schedule), Margin, TitleTop() + list.RowHeight,
           list.RowHeight);
    DrawAt(surface, KeysLine, Margin, TitleTop() + 2 * list.RowHeight, list.RowHeight);
    SelectObject(surface, list.Bold);
    // The headings take the line just above ListTop; the half-row gap lies between them and the
    // keys.
    DrawRow(list, YearColumnHeadings(), list.ListTop - list.RowHeight, false);

    for (int row = list.TopRow; row <= LastShownRow(list); ++row) {
        // ThisWeek is -1 when the year does not hold the week, which matches no row.
        const bool thisWeek = row == list.ThisWeek;
        SelectObject(surface, thisWeek ? list.Bold : list.Plain);
        DrawRow(list, YearRowTexts(list.Year, row, list.Titles), RowTop(list, row), thisWeek);
    }
    if (list.Focus >= list.TopRow && list.Focus <= LastShownRow(list)) {
        const RECT focus{Margin - 2, RowTop(list, list.Focus), list.ColumnX[YearColumnCount] + 2,
                         RowTop(list, list.Focus) + list.RowHeight};
        // DrawFocusRect inverts pixels, so a second call would remove the outline; the background
        // fill above gives it a fresh start each time.
        DrawFocusRect(surface, &focus);
    }
    SelectObject(surface, fontBefore);
    SetBkMode(surface, modeBefore);
    SetTextColor(surface, textBefore);
}

int YearRowAt(const YearListState& list, int x, int y) {
    // The test against ListTop is needed because division truncates towards zero: a point 5 units
    // above the list would otherwise count as the top row.
    if (x < Margin || x > list.ColumnX[YearColumnCount] || y < list.ListTop ||
        list.RowHeight <= 0) {
        return -1;
    }
    const int row = list.TopRow + (y - list.ListTop) / list.RowHeight;
    return row <= LastShownRow(list) ? row : -1;
}

int YearArrowAt(const YearListState& list, int x, int y) {
    if (y < TitleTop() || y >= TitleTop() + list.RowHeight || x < Margin) {
        return 0;
    }
    // With ArrowWidth 18, x from 8 to 25 is the previous arrow and 26 to 43 the next.
    if (x < Margin + list.ArrowWidth) {
        return -1;
    }
    return x < Margin + 2 * list.ArrowWidth ? +1 : 0;
}

void YearListContent(const YearListState& list, AccessibleContent* content) {
    content->name = YearTitleText(list.Year, list.Schedule);
    content->caret = list.Focus;
    for (int row = 0; row < list.Year.Count; ++row) {
        const YearRow texts = YearRowTexts(list.Year, row, list.Titles);
        for (int column = 0; column < YearColumnCount; ++column) {
            if (!texts.Columns[column].empty()) {
                content->text += (column > 0 ? u", " : u"") + texts.Columns[column];
            }
        }
        if (row == list.ThisWeek) {
            content->text += u", this week";
        }
        content->text += u"\n";
        AccessibleEntry entry;
        // A row out of view still gets an entry, with its default extent, so entries keep the same
        // numbering as rows.
        if (row >= list.TopRow && row <= LastShownRow(list)) {
            entry.extent = RECT{Margin, RowTop(list, row), list.ColumnX[YearColumnCount],
                                RowTop(list, row) + list.RowHeight};
        }
        content->entries.push_back(entry);
    }
}
