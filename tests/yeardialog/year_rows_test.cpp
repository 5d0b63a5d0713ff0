/*
 * Checks the column texts of the year list, the row a date falls on and the title line, against
 * literal expected values. The row cases list the readings of 5766 under one of the two schedules,
 * look up the row by its Saturday and compare that row column by column.
 */
#include "archive/article_titles.h"
#include "yeardialog/year_rows.h"

#include <gtest/gtest.h>

namespace {

// Takes the date year first, as the cases write it, and reorders it for DayNumberFromCivil, which
// wants the month first.
DayNumber Civil(int year, int month, int day) {
    return DayNumberFromCivil(month, day, year);
}

int RowOf(const YearReadings& year, DayNumber saturday) {
    return ThisWeeksRow(year, saturday);
}

// A row's columns: where the schedules agree, where they differ, on a festival, and read from
// the other schedule's side.
TEST(YearRows, ColumnsOfARow) {
    const std::vector<std::string> titles = LoadArticleTitles();
    const struct {
        bool israel;
        DayNumber saturday;
        YearRow texts;
    } cases[] = {
        {false,
         Civil(2006, 6, 10),
         {{u"10 Jun 2006", u"14 Sivan 5766", u"Nasso", u"Nasso", u"Israel: Behaalosecha"}}},
        {true,
         Civil(2006, 6, 10),
         {{u"10 Jun 2006", u"14 Sivan 5766", u"Behaalosecha", u"Behaalosecha",
           u"Diaspora: Nasso"}}},
        {false,
         Civil(2006, 6, 3),
         {{u"3 Jun 2006", u"7 Sivan 5766", u"Shavuos", u"Nasso", u"Israel: Nasso"}}},
        {false,
         Civil(2006, 7, 8),
         {{u"8 Jul 2006", u"12 Tammuz 5766", u"Chukas - Balak", u"Chukas - Balak",
           u"Israel: Balak"}}},
        {false,
         Civil(2005, 10, 22),
         {{u"22 Oct 2005", u"19 Tishrei 5766", u"Chol Hamoed Sukkos", u"V'zos Habrucho", u""}}},
    };
    for (const auto& c : cases) {
        YearReadings year;
        ASSERT_TRUE(ListYearReadings(5766, c.israel, &year));
        const int row = RowOf(year, c.saturday);
        // A date outside the listed year gives -1, which must stop the case before it is used as a
        // row.
        ASSERT_GE(row, 0);
        const YearRow texts = YearRowTexts(year, row, titles);
        for (int column = 0; column < YearColumnCount; ++column) {
            EXPECT_EQ(texts.Columns[column], c.texts.Columns[column]) << column;
        }
    }
}

// The list of 5767 begins on Saturday 23 September 2006, so row 0 covers the 17th to the 23rd and
// the 24th already belongs to row 1. Dates beyond either end give -1 instead of the nearest row.
TEST(YearRows, ThisWeeksRowAndTheTitleLine) {
    YearReadings year;
    ASSERT_TRUE(ListYearReadings(5767, false, &year));
    EXPECT_EQ(ThisWeeksRow(year, Civil(2006, 9, 23)), 0); // a Saturday is its own week
    EXPECT_EQ(ThisWeeksRow(year, Civil(2006, 9, 17)), 0); // the Sunday before 1 Tishrei
    EXPECT_EQ(ThisWeeksRow(year, Civil(2006, 9, 24)), 1);
    EXPECT_EQ(ThisWeeksRow(year, Civil(2006, 9, 16)), -1); // the old year's last Saturday
    EXPECT_EQ(ThisWeeksRow(year, Civil(2007, 9, 9)), -1);  // the next year's first
    EXPECT_EQ(YearTitleText(year, {false, true, u"America/New_York"}),
              u"Hebrew year 5767 (2006-2007): Diaspora schedule, from the time zone "
              u"America/New_York");
    EXPECT_EQ(YearTitleText(year, {true, false, {}}),
              u"Hebrew year 5767 (2006-2007): Israel schedule, as chosen");
}

} // namespace
