#include "calendar/sedra.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

struct WeekCase {
    CivilDate today;
    bool israel;
    std::int32_t portion;
    WORD article;
};

const WeekCase WeekCases[] = {
    {{7, 3, 2007}, false, 40, 46},   // Tuesday: the coming Saturday, 21 Tammuz, Pinchas
    {{7, 7, 2007}, false, 40, 46},   // that Saturday itself
    {{7, 8, 2007}, false, -41, 47},  // from Sunday the next: Matos-Masai
    {{9, 23, 2006}, false, 52, 58},  // Rosh Hashanah on a Saturday shows Ha-azinu
    {{9, 30, 2006}, false, 52, 58},  //
    {{10, 7, 2006}, false, 53, 59},  // Sukkos: the next reading is Beraishis, so V'zos Habrucho
    {{10, 14, 2006}, false, 53, 59}, // Shemini Atzeres
    {{10, 15, 2006}, false, 0, 1},   // Beraishis
    {{4, 26, 2008}, false, 29, 32},  // the last day of Pesach shows Kedoshim
    {{6, 10, 2006}, false, 34, 39},  // Nasso; Israel is a week ahead after Shavuos
    {{6, 10, 2006}, true, 35, 40},   //
    {{7, 8, 2006}, false, -38, 45},  // and the diaspora catches up with Chukas - Balak
    {{7, 8, 2006}, true, 39, 44},    //
    {{4, 21, 2012}, false, 25, 27},  // Israel ahead after the eighth day of Pesach
    {{4, 21, 2012}, true, -26, 30},  //
};

TEST(WeeklyPortion, KnownWeeks) {
    for (const WeekCase& c : WeekCases) {
        SCOPED_TRACE(testing::Message() << c.today.year << "-" << c.today.month << "-"
                                        << c.today.day << (c.israel ? " Israel" : ""));
        const DayNumber saturday =
            SaturdayOnOrAfter(DayNumberFromCivil(c.today.month, c.today.day, c.today.year));
        PortionYear record = StartPortionYear(c.israel);
        PreparePortionYear(&record, HebrewFromDayNumber(saturday).year);
        EXPECT_EQ(PortionForSaturday(&record, saturday), c.portion);
        EXPECT_EQ(ArticleForSaturday(saturday, c.israel), c.article);
    }
}

TEST(WeeklyPortion, The5767YearIsCompleteAndBeginsOnSaturday) {
    PortionYear record = StartPortionYear(false);
    PreparePortionYear(&record, 5767);
    EXPECT_EQ(ScheduleSlot(5767, false), 22);
    EXPECT_EQ(record.FirstSaturday, 732577);
}

// Every Hebrew year has a schedule with exactly one entry per Saturday, ending in a portion.
TEST(WeeklyPortion, EveryYearHasAScheduleAsLongAsItsSaturdays) {
    for (std::int32_t year = 5600; year <= 6200; ++year) {
        for (bool israel : {false, true}) {
            SCOPED_TRACE(testing::Message() << year << (israel ? " Israel" : ""));
            const PortionSchedule* schedule = ScheduleTable[ScheduleSlot(year, israel)];
            ASSERT_NE(schedule, nullptr);
            const DayNumber first = SaturdayOnOrAfter(DayNumberFromHebrew(Tishrei, 1, year));
            const DayNumber next = DayNumberFromHebrew(Tishrei, 1, year + 1);
            const std::size_t saturdays = static_cast<std::size_t>((next - first + 6) / 7);
            ASSERT_LT(saturdays, schedule->size());
            const std::int32_t lastEntry = (*schedule)[saturdays - 1];
            EXPECT_TRUE(lastEntry != NoPortion && ArticleForPortion(lastEntry) != 0) << lastEntry;
            EXPECT_EQ((*schedule)[saturdays], 0);
        }
    }
}

TEST(WeeklyPortion, ArticlesForPortionsAndPairs) {
    const struct {
        std::int32_t portion;
        WORD article;
    } cases[] = {
        {0, 1},    {22, 23},  {23, 25},  {29, 32},  {40, 46},  {41, 47},
        {42, 47},  {51, 56},  {52, 58},  {53, 59},  {-21, 24}, {-26, 30},
        {-28, 33}, {-31, 37}, {-38, 45}, {-41, 47}, {-50, 57}, {-5, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArticleForPortion(c.portion), c.article) << c.portion;
    }
}

TEST(WeeklyPortionDeathTest, AYearWithoutAScheduleEndsTheProgram) {
    const PortionYear record{0, "lumera", nullptr, 0};
    EXPECT_EXIT(
        {
            errno = 0;
            ReportImproperYearType(&record);
        },
        testing::ExitedWithCode(1), "^lumera: improper sedra year type calculated.\n$");
    EXPECT_EXIT(
        {
            errno = ENOENT;
            ReportImproperYearType(&record);
        },
        testing::ExitedWithCode(1),
        "^lumera: No such file or directory\nimproper sedra year type calculated.\n$");
}

} // namespace
