/*
 * Checks the conversions between day numbers, civil dates and Hebrew dates, and the helpers that
 * find a weekday near a given day. Both calendars share one day count, in which day 1 is 1 January
 * of year 1 and the remainder by 7 is the weekday, from 0 for Sunday to 6 for Saturday. Tables of
 * known dates pin the count down, long loops compare it with the separate reference calendar, and
 * round trips show that the two directions agree. The tests share no changing state, so they can
 * run in any order.
 */
#include "calendar/dates.h"
#include "tests/calendar/reference_calendar.h"

#include <gtest/gtest.h>

namespace {

// The date is written month, day, year, as CivilDate orders its fields: {9, 23, 2006} is day
// 732577, and 732577 % 7 is 6, a Saturday.
struct CivilCase {
    CivilDate civil;
    DayNumber day;
    std::int32_t weekday;
};

// The edges of the civil cycles: the epoch, the 4-, 100- and 400-year boundaries, a leap day.
const CivilCase CivilCases[] = {
    {{1, 1, 1}, 1, 1},           {{12, 31, 1}, 365, 1},        {{12, 31, 400}, 146097, 0},
    {{1, 1, 1800}, 657072, 3},   {{1, 1, 1900}, 693596, 1},    {{2, 29, 2000}, 730179, 2},
    {{12, 31, 2000}, 730485, 0}, {{12, 31, 2004}, 731946, 5},  {{9, 23, 2006}, 732577, 6},
    {{7, 3, 2007}, 732860, 2},   {{12, 31, 2999}, 1095362, 2},
};

TEST(CivilCalendar, KnownDatesAndWeekdays) {
    for (const CivilCase& c : CivilCases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(DayNumberFromCivil(c.civil.month, c.civil.day, c.civil.year), c.day);
        const CivilDate back = CivilFromDayNumber(c.day);
        EXPECT_EQ(back.month, c.civil.month);
        EXPECT_EQ(back.day, c.civil.day);
        EXPECT_EQ(back.year, c.civil.year);
        EXPECT_EQ(c.day % 7, c.weekday);
    }
}

TEST(CivilCalendar, AgreesWithTheMonthFormulaAndRoundTrips) {
    for (std::int32_t year = 1800; year <= 2999; ++year) {
        for (std::int32_t month = 1; month <= 12; ++month) {
            // The reference takes year, month, day, while DayNumberFromCivil takes month, day,
            // year.
            const std::int32_t start = reference::FixedFromGregorian(year, month, 1);
            const std::int32_t end = month == 12
                                         ? reference::FixedFromGregorian(year + 1, 1, 1)
                                         : reference::FixedFromGregorian(year, month + 1, 1);
            // The month's length comes from the start of the next month, not from a table, so a
            // leap February gets its 29 days from the reference alone.
            for (std::int32_t day = 1; start + day - 1 < end; ++day) {
                const DayNumber n = start + day - 1;
                // Stops at the first wrong day; the range has 438,291 of them, and one mistake
                // could otherwise be reported for a great many.
                ASSERT_EQ(DayNumberFromCivil(month, day, year), n) << year << "-" << month;
                const CivilDate back = CivilFromDayNumber(n);
                ASSERT_TRUE(back.month == month && back.day == day && back.year == year) << n;
            }
        }
    }
}

struct HebrewCase {
    DayNumber day;
    HebrewDate hebrew;
};

// Year starts and ends, a long Heshvan, both Adars of a leap year and Nisan after them.
const HebrewCase HebrewCases[] = {
    {732576, {Elul, 29, 5766}},   {732577, {Tishrei, 1, 5767}}, {732636, {Heshvan, 30, 5767}},
    {732860, {Tammuz, 17, 5767}}, {733108, {Adar, 30, 5768}},   {733122, {AdarII, 14, 5768}},
    {733138, {Nisan, 1, 5768}},   {733158, {Nisan, 21, 5768}},
};

TEST(HebrewCalendar, KnownDates) {
    for (const HebrewCase& c : HebrewCases) {
        SCOPED_TRACE(c.day);
        const HebrewDate found = HebrewFromDayNumber(c.day);
        EXPECT_EQ(found.month, c.hebrew.month);
        EXPECT_EQ(found.day, c.hebrew.day);
        EXPECT_EQ(found.year, c.hebrew.year);
        // The same row is used backwards, so each known date tests both directions.
        EXPECT_EQ(DayNumberFromHebrew(c.hebrew.month, c.hebrew.day, c.hebrew.year), c.day);
    }
}

TEST(HebrewCalendar, KnownYearLengths) {
    // A common year has 354 days and a leap year 384. A long Heshvan adds one and a short Kislev
    // takes one away: 5767 has 354 + 1 = 355, and 5768 has 384 - 1 = 383.
    struct {
        std::int32_t year, length;
        bool leap, longHeshvan, shortKislev;
    } const cases[] = {
        {5767, 355, false, true, false},
        {5768, 383, true, false, true},
        {5769, 354, false, false, false},
        {6000, 353, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(HebrewYearLength(c.year), c.length);
        EXPECT_EQ(IsHebrewLeapYear(c.year), c.leap);
        EXPECT_EQ(HasLongHeshvan(c.year), c.longHeshvan);
        EXPECT_EQ(HasShortKislev(c.year), c.shortKislev);
    }
    // This count starts with Hebrew year 1, unlike the shared day numbers, in which 1 Tishrei 5767
    // is 732577.
    EXPECT_EQ(HebrewYearStartDay(1), 1);
}

TEST(HebrewCalendar, NewYearsAgreeWithTheMoladCountedInParts) {
    for (std::int32_t year = 5500; year <= 6800; ++year) {
        SCOPED_TRACE(year);
        const DayNumber newYear = DayNumberFromHebrew(Tishrei, 1, year);
        ASSERT_EQ(newYear, reference::HebrewNewYear(year));
        const std::int32_t weekday = newYear % 7;
        // The new year is put off when it would fall on a Sunday, Wednesday or Friday.
        EXPECT_TRUE(weekday != 0 && weekday != 3 && weekday != 5) << weekday;
        const std::int32_t length = HebrewYearLength(year);
        // Together with the next check this leaves 353 to 355 days for a common year and 383 to
        // 385 for a leap year.
        EXPECT_EQ(length % 10 >= 3 && length % 10 <= 5, true) << length;
        EXPECT_EQ(length / 10, IsHebrewLeapYear(year) ? 38 : 35);
    }
}

TEST(HebrewCalendar, EveryDayRoundTripsWithinItsMonth) {
    const DayNumber first = DayNumberFromCivil(1, 1, 1800);
    const DayNumber last = DayNumberFromCivil(12, 31, 2999);
    for (DayNumber n = first; n <= last; ++n) {
        const HebrewDate h = HebrewFromDayNumber(n);
        // The ranges are checked as well as the round trip, since day 30 of a 29-day month could
        // still convert back to the same number as the first of the next.
        ASSERT_GE(h.day, 1) << n;
        ASSERT_LE(h.day, HebrewMonthLength(h.month, h.year)) << n;
        ASSERT_LE(h.month, IsHebrewLeapYear(h.year) ? 13 : 12) << n;
        ASSERT_EQ(DayNumberFromHebrew(h.month, h.day, h.year), n);
    }
}

TEST(Weekdays, OnOrBeforeAndSaturdayOnOrAfter) {
    // Day 732577 is Saturday, 23 September 2006. Both helpers may return the day they are given;
    // otherwise one looks back and the other forward by at most six days.
    EXPECT_EQ(WeekdayOnOrBefore(Saturday, 732577), 732577); // a Saturday is its own
    EXPECT_EQ(WeekdayOnOrBefore(Saturday, 732583), 732577); // the Friday after
    EXPECT_EQ(WeekdayOnOrBefore(Sunday, 732577), 732571);
    EXPECT_EQ(SaturdayOnOrAfter(732577), 732577);
    EXPECT_EQ(SaturdayOnOrAfter(732578), 732584); // from Sunday on, the next one
    // 732860 is a Tuesday, remainder 2, so Saturday is four days on.
    EXPECT_EQ(SaturdayOnOrAfter(732860), 732864);
}

} // namespace
