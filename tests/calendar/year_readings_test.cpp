/*
 * Checks the table of a Hebrew year's Saturdays, and the names and verses that go with its
 * entries. ListYearReadings fills a YearReadings with one row per Saturday, holding the entry of
 * the schedule asked for, that of the other schedule, and the article. Known weeks are compared
 * first, then a long run of years is held against ArticleForSaturday, HebrewYearOfWeek and
 * FestivalName, so that the table and the single-week functions cannot drift apart. Entries are
 * coded as in the schedules: a portion number, -p for portions p and p + 1 together, or NoPortion.
 */
#include "calendar/reading_names.h"
#include "calendar/sedra.h"
#include "calendar/year_readings.h"

#include <gtest/gtest.h>

namespace {

// Takes the date as year, month, day, whereas DayNumberFromCivil wants month, day, year.
DayNumber Civil(int year, int month, int day) {
    return DayNumberFromCivil(month, day, year);
}

// Searches only the first Count rows. The result points into the caller's table and is null when
// the day is not one of its Saturdays, so callers check it before use.
const SaturdayReading* Find(const YearReadings& year, DayNumber saturday) {
    for (int i = 0; i < year.Count; ++i) {
        if (year.Saturdays[i].Saturday == saturday) {
            return &year.Saturdays[i];
        }
    }
    return nullptr;
}

// 5766 runs from Tuesday 4 October 2005 to Friday 22 September 2006. Its Saturdays go from 8
// October to 16 September, which makes 50; the 23rd is already 1 Tishrei 5767. A festival row such
// as 3 June has NoPortion but still an article, 39, that of the next reading.
TEST(YearReadings, ListsEverySaturdayWithBothSchedulesEntries) {
    YearReadings year;
    ASSERT_TRUE(ListYearReadings(5766, false, &year));
    EXPECT_EQ(year.Count, 50);
    const struct {
        DayNumber saturday;
        std::int32_t entry, otherEntry;
        WORD article;
    } cases[] = {
        {Civil(2006, 6, 10), 34, 35, 39},       // Nasso here, Behaalosecha in Israel
        {Civil(2006, 7, 8), -38, 39, 45},       // Chukas and Balak together here, Balak in Israel
        {Civil(2006, 6, 3), NoPortion, 34, 39}, // Shavuos here, Nasso in Israel
        {Civil(2006, 1, 7), 10, 10, 11},
    };
    for (const auto& c : cases) {
        const SaturdayReading* row = Find(year, c.saturday);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Entry, c.entry);
        EXPECT_EQ(row->OtherEntry, c.otherEntry);
        EXPECT_EQ(row->Article, c.article);
    }
}

// Over five centuries, in both schedules: the rows are the year's Saturdays with the articles the
// reader shows, and every Saturday without a portion falls on a festival that has a name.
TEST(YearReadings, AgreeWithThisWeeksArticleAndNameEveryFestivalSaturday) {
    for (std::int32_t hebrewYear = 5561; hebrewYear <= 6759; ++hebrewYear) {
        for (bool israel : {false, true}) {
            YearReadings year;
            ASSERT_TRUE(ListYearReadings(hebrewYear, israel, &year)) << hebrewYear;
            // The shortest Hebrew year has 353 days, which hold at least 50 Saturdays.
            ASSERT_GE(year.Count, 50);
            EXPECT_EQ(year.Saturdays[0].Saturday,
                      SaturdayOnOrAfter(DayNumberFromHebrew(Tishrei, 1, hebrewYear)));
            // One more week would reach or pass the next new year, so no Saturday is missing at
            // the end of the list.
            EXPECT_GE(year.Saturdays[year.Count - 1].Saturday + 7,
                      DayNumberFromHebrew(Tishrei, 1, hebrewYear + 1));
            for (int i = 0; i < year.Count; ++i) {
                const SaturdayReading& row = year.Saturdays[i];
                ASSERT_EQ(row.Article, ArticleForSaturday(row.Saturday, israel));
                // Six days back is the Sunday that opens the week. A week belongs to the year of
                // its Saturday: Sunday 17 September 2006 is still in 5766, but its Saturday is 1
                // Tishrei 5767, so the week counts as 5767.
                ASSERT_EQ(HebrewYearOfWeek(row.Saturday - 6), hebrewYear);
                // Both directions are checked: a row without a portion must have a festival name,
                // and a row with one must not.
                if (row.Entry == NoPortion) {
                    ASSERT_STRNE(FestivalName(row.Date, israel), "")
                        << hebrewYear << " " << HebrewDateText(row.Date);
                } else {
                    ASSERT_STREQ(FestivalName(row.Date, israel), "")
                        << hebrewYear << " " << HebrewDateText(row.Date);
                    ASSERT_NE(ReadingName(row.Entry), "");
                }
            }
        }
    }
}

TEST(YearReadings, RefusesYearsOutsideTheListedDays) {
    YearReadings year;
    // 5560 and 6760 are the years just outside the range listed above. After a refusal Count is 0,
    // so a loop over the rows does nothing.
    for (std::int32_t hebrewYear : {0, 5560, 6760, 9999}) {
        EXPECT_FALSE(ListYearReadings(hebrewYear, false, &year)) << hebrewYear;
        EXPECT_EQ(year.Count, 0);
    }
}

// A pair's verses run from the start of its first portion to the end of its second, so -21 covers
// portions 21 and 22. An entry that names no reading gives empty texts.
TEST(ReadingNames, PortionsPairsAndVerses) {
    const struct {
        std::int32_t entry;
        const char* name;
        const char* verses;
    } cases[] = {
        {0, "Beraishis", "Genesis 1:1-6:8"},
        {-21, "Vayakhel - Pekudei", "Exodus 35:1-40:38"},
        {-41, "Matos - Masai", "Numbers 30:2-36:13"},
        {51, "Vayelech", "Deuteronomy 31:1-30"},
        {53, "V'zos Habrucho", "Deuteronomy 33:1-34:12"},
        {NoPortion, "", ""},
        {54, "", ""},
        {-53, "", ""}, // no pair starts with the last portion
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadingName(c.entry), c.name) << c.entry;
        EXPECT_EQ(ReadingVerses(c.entry), c.verses) << c.entry;
    }
}

// Israel keeps one day of each festival where the diaspora keeps two.
TEST(ReadingNames, FestivalsByHebrewDate) {
    const struct {
        HebrewDate date;
        const char* diaspora;
        const char* israel;
    } cases[] = {
        {{Tishrei, 1, 5767}, "Rosh Hashanah", "Rosh Hashanah"},
        {{Tishrei, 10, 5767}, "Yom Kippur", "Yom Kippur"},
        {{Tishrei, 16, 5767}, "Sukkos", "Chol Hamoed Sukkos"},
        {{Tishrei, 22, 5767}, "Shemini Atzeres", "Shemini Atzeres - Simchas Torah"},
        {{Tishrei, 23, 5767}, "Simchas Torah", ""},
        {{Nisan, 16, 5766}, "Pesach", "Chol Hamoed Pesach"},
        {{Nisan, 18, 5766}, "Chol Hamoed Pesach", "Chol Hamoed Pesach"},
        {{Nisan, 22, 5766}, "Pesach", ""},
        {{Sivan, 7, 5766}, "Shavuos", ""},
        {{Sivan, 8, 5766}, "", ""},
        {{Kislev, 25, 5766}, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(FestivalName(c.date, false), c.diaspora) << HebrewDateText(c.date);
        EXPECT_STREQ(FestivalName(c.date, true), c.israel) << HebrewDateText(c.date);
    }
    // 5768 is a leap year with two months of Adar, so the first is written "Adar I"; 5767 has only
    // one and needs no number.
    EXPECT_EQ(HebrewDateText({Adar, 3, 5768}), "3 Adar I 5768");
    EXPECT_EQ(HebrewDateText({Adar, 3, 5767}), "3 Adar 5767");
}

} // namespace
