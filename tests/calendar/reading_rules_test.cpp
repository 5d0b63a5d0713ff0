// The schedules against the weekly readings worked out from the rules of the cycle, on every
// Saturday of five centuries, in Israel and outside it.
#include "calendar/sedra.h"
#include "tests/calendar/reference_calendar.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

// The parameter is true for Israel and false for the diaspora.
class ReadingRules : public testing::TestWithParam<bool> {};

TEST_P(ReadingRules, EverySaturdayFrom1900To2400) {
    const bool israel = GetParam();
    // Counts mismatches by schedule slot, so that a fault in one table shows up as one slot rather
    // than as scattered dates.
    std::map<int, int> mismatchesBySlot;
    std::ostringstream examples;
    const DayNumber last = DayNumberFromCivil(12, 31, 2400);
    for (DayNumber s = SaturdayOnOrAfter(DayNumberFromCivil(1, 1, 1900)); s <= last; s += 7) {
        const HebrewDate hebrew = HebrewFromDayNumber(s);
        // A new record for every Saturday keeps the result independent of the weeks tested before.
        // The year prepared is the Hebrew year of the Saturday itself, which changes in the autumn
        // and not in January.
        PortionYear record = StartPortionYear(israel);
        PreparePortionYear(&record, hebrew.year);
        const std::int32_t portion = PortionForSaturday(&record, s);
        const std::int32_t expected = reference::ReadingForSaturday(s, israel);
        if (portion != expected) {
            const int slot = ScheduleSlot(hebrew.year, israel);
            // The count goes up for every mismatch, but just the first three of a slot are written
            // out.
            if (mismatchesBySlot[slot]++ < 3) {
                const CivilDate civil = CivilFromDayNumber(s);
                examples << "slot " << slot << ": " << civil.year << "-" << civil.month << "-"
                         << civil.day << " (" << hebrew.day << "/" << hebrew.month << "/"
                         << hebrew.year << ") schedule " << portion << ", rules " << expected
                         << "\n";
            }
        }
        // A portion with no article gives 0, so this also catches a joined pair that has none,
        // such as -5.
        ASSERT_EQ(ArticleForPortion(portion) != 0, true) << s;
    }
    // Reports once, after the whole range, so the message can show examples from several slots.
    EXPECT_TRUE(mismatchesBySlot.empty()) << examples.str();
}

INSTANTIATE_TEST_SUITE_P(Schedules, ReadingRules, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& param) {
                             // Becomes the last part of the test's name, so a failure tells which
                             // schedule it concerns.
                             return param.param ? "Israel" : "Diaspora";
                         });

} // namespace
