/*
 * Checks which article the reader opens for the current week, and which reading schedule, Israel's
 * or the diaspora's, decides it. The schedule comes from the maker's registry value "Israel" when
 * one is stored and otherwise from the zone set through the test hook, so a test steers it by
 * writing the value or changing the hook. The later tests put an article, a position and a pin
 * flag into the global AppSettings, call SetCurrentArticle and read the same fields back. Because
 * those settings, the hook and the environment belong to the whole process, the fixture sets them
 * afresh before each test.
 */
#include "calendar/schedule_choice.h"
#include "calendar/this_week.h"
#include "platform/settings/registry.h"
#include "platform/system/local_time.h"
#include "state/app_settings.h"
#include "state/settings_store.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Each test starts from zeroed settings, an empty registry and a zone outside Israel.
class ThisWeek : public testing::Test {
  protected:
    // The registry is looked for under XDG_CONFIG_HOME, so a new temporary folder gives each test
    // one with no values in it. The zone is fixed as well, or the machine's own zone would choose
    // the schedule.
    void SetUp() override {
        ASSERT_TRUE(configHome.isValid());
        setenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit().constData(), 1);
        AppSettings = {};
        SetTimeZoneTestHook("Europe/London");
    }
    void TearDown() override { SetTimeZoneTestHook(nullptr); }

    // Creates the key if it is not there yet, so it works on the empty registry of a fresh test. A
    // failed ASSERT_EQ returns only from this helper; the calling test goes on with the value
    // unwritten.
    static void WriteMakerIsrael(DWORD value) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, MakerKeyPath, 0, nullptr,
                                  REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExW(key, u"Israel", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                       sizeof value);
        RegCloseKey(key);
    }

    // The expected article for the real clock, under whatever schedule the zone and registry give
    // at the moment of the call. A test must therefore set its zone before calling it.
    static WORD TodaysArticle() {
        const CivilDate today = TodayLocalDate();
        return ThisWeeksArticle(DayNumberFromCivil(today.month, today.day, today.year));
    }

    QTemporaryDir configHome;
};

// With no stored value the zone's name alone decides. It must begin with "Israel" or "Jerusalem"
// in any case: "Asia/Jerusalem" passes only through its Windows name, "Israel Standard Time",
// while a name that is not a known zone is compared as it stands.
TEST_F(ThisWeek, ZoneNamesThatMeanIsrael) {
    const struct {
        const char* zone;
        bool israel;
    } cases[] = {
        {"Asia/Jerusalem", true},  // "Israel Standard Time"
        {"Asia/Tel_Aviv", true},   // another name of the same zone
        {"Israel", true},          //
        {"iSRAEL Daylight", true}, // any mix of case
        {"JERUSALEM/Old City", true},
        {"jerusalem", true},
        {"Europe/London", false},
        {"Not Israel", false}, // Israel only further on
        {"Isra", false},       // too short to match
        {"Jerusale", false},
    };
    for (const auto& c : cases) {
        SetTimeZoneTestHook(c.zone);
        EXPECT_EQ(IsIsraelSchedule(), c.israel) << c.zone;
    }
}

// The zone stays London throughout, so the change from false to true and back can only come from
// the stored value.
TEST_F(ThisWeek, TheMakersIsraelValueChoosesIsraelOutsideIt) {
    EXPECT_FALSE(IsIsraelSchedule()); // no key, no value
    WriteMakerIsrael(1);
    EXPECT_TRUE(IsIsraelSchedule());
    WriteMakerIsrael(0);
    EXPECT_FALSE(IsIsraelSchedule());
}

// A fixed choice holds in every zone; without one the zone decides. The choice is the maker's
// value "Israel": 1, 0, or no value at all.
TEST_F(ThisWeek, TheChosenScheduleOverTheZone) {
    // The coming Saturday is 10 June 2006, a week on which the schedules differ: Nasso, article
    // 39, in the diaspora and article 40 in Israel. The article number thus shows which schedule
    // was used.
    const DayNumber tuesday = DayNumberFromCivil(6, 6, 2006);
    const struct {
        ScheduleChoice choice;
        const char* zone;
        std::optional<LONG> stored;
        WORD article;
        const char16_t* description;
    } cases[] = {
        {ScheduleChoice::TimeZone, "America/New_York", std::nullopt, 39,
         u"Diaspora schedule, from the time zone America/New_York"},
        {ScheduleChoice::TimeZone, "Asia/Jerusalem", std::nullopt, 40,
         u"Israel schedule, from the time zone Asia/Jerusalem"},
        {ScheduleChoice::Israel, "America/New_York", 1, 40, u"Israel schedule, as chosen"},
        {ScheduleChoice::Israel, "Asia/Jerusalem", 1, 40, u"Israel schedule, as chosen"},
        {ScheduleChoice::Diaspora, "America/New_York", 0, 39, u"Diaspora schedule, as chosen"},
        {ScheduleChoice::Diaspora, "Asia/Jerusalem", 0, 39, u"Diaspora schedule, as chosen"},
    };
    for (const auto& c : cases) {
        SetTimeZoneTestHook(c.zone);
        // 7 is none of the values a choice stores. Reading back no value for TimeZone shows that
        // the old one was removed, and 1 or 0 shows that it was overwritten.
        WriteMakerIsrael(7); // whatever was stored before
        ASSERT_TRUE(StoreScheduleChoice(c.choice));
        EXPECT_EQ(ReadStoredRegistryNumber(MakerKeyPath, u"Israel"), c.stored) << c.zone;
        EXPECT_EQ(StoredScheduleChoice(), c.choice) << c.zone;
        EXPECT_EQ(ThisWeeksArticle(tuesday), c.article) << c.zone;
        EXPECT_EQ(ScheduleDescription(CurrentSchedule()), c.description) << c.zone;
    }
    // Chosen again, the time zone's choice finds nothing to remove.
    EXPECT_TRUE(StoreScheduleChoice(ScheduleChoice::TimeZone));
}

// The zone changes between two calls for the same day, so the schedule has to be worked out at
// each call and not kept from the first.
TEST_F(ThisWeek, TheScheduleFollowsTheZone) {
    const DayNumber tuesday = DayNumberFromCivil(6, 6, 2006);
    EXPECT_EQ(ThisWeeksArticle(tuesday), 39); // Nasso
    SetTimeZoneTestHook("Asia/Jerusalem");
    EXPECT_EQ(ThisWeeksArticle(tuesday), 40); // Behaalosecha
}

// The position belongs to the article: choosing 12 while 12 is open keeps 500, and going on to 13
// sets it to 0. The pin is set in both cases, starting from flags of 0.
TEST_F(ThisWeek, AnExplicitArticlePinsItAndKeepsThePositionOnlyWhenUnchanged) {
    AppSettings.Lesson = 12;
    AppSettings.LastPosition = 500;
    SetCurrentArticle(12, true);
    EXPECT_EQ(AppSettings.Lesson, 12);
    EXPECT_EQ(AppSettings.LastPosition, 500);
    EXPECT_NE(AppSettings.Flags & PinnedArticle, 0u);

    SetCurrentArticle(13, true);
    EXPECT_EQ(AppSettings.Lesson, 13);
    EXPECT_EQ(AppSettings.LastPosition, 0);
    EXPECT_NE(AppSettings.Flags & PinnedArticle, 0u);
}

// Article 0 names no article of its own, and false as the second argument lets a pin stand. The
// same call with true gives the pin up, as the next test shows.
TEST_F(ThisWeek, StartUpKeepsAPinnedArticle) {
    AppSettings.Lesson = 12;
    AppSettings.LastPosition = 500;
    AppSettings.Flags = PinnedArticle;
    SetCurrentArticle(0, false);
    EXPECT_EQ(AppSettings.Lesson, 12);
    EXPECT_EQ(AppSettings.LastPosition, 500);
    EXPECT_NE(AppSettings.Flags & PinnedArticle, 0u);
}

TEST_F(ThisWeek, ThisWeekReplacesAPinnedArticleAndUnpins) {
    // The articles for weekly portions run from 1 to 59, so 60 differs from this week's on
    // whatever day the test runs, and the position must go back to 0.
    AppSettings.Lesson = 60; // never this week's
    AppSettings.LastPosition = 500;
    AppSettings.Flags = PinnedArticle;
    SetCurrentArticle(0, true);
    EXPECT_EQ(AppSettings.Lesson, TodaysArticle());
    EXPECT_EQ(AppSettings.LastPosition, 0);
    EXPECT_EQ(AppSettings.Flags & PinnedArticle, 0u);
}

// Unpinning and resetting the position are separate effects: the pin goes although the article
// stays, and 500 survives because the article did not change.
TEST_F(ThisWeek, ThisWeeksArticleAlreadyCurrentKeepsItsPosition) {
    AppSettings.Lesson = TodaysArticle();
    AppSettings.LastPosition = 500;
    AppSettings.Flags = PinnedArticle;
    SetCurrentArticle(0, true);
    EXPECT_EQ(AppSettings.Lesson, TodaysArticle());
    EXPECT_EQ(AppSettings.LastPosition, 500);
    EXPECT_EQ(AppSettings.Flags & PinnedArticle, 0u);
}

// A clock outside the calendar's days names no week: the reader opens the first article.
TEST_F(ThisWeek, AClockOutsideTheCalendarOpensTheFirstArticle) {
    // Seconds since 1970 for noon UTC on 1 June 9999 and on 1 January 1600. At noon the London
    // zone cannot move the date into a neighbouring day.
    const struct {
        const char* seconds;
        int year;
    } clocks[] = {{"253383854400", 9999}, {"-11676052800", 1600}};
    for (const auto& clock : clocks) {
        setenv("LUMERA_TEST_CLOCK", clock.seconds, 1);
        // The variable has an effect only when the preloaded test clock reads it, and the year
        // tells whether it did. GTEST_SKIP returns at once, so the variable is removed first or
        // later tests would inherit it.
        if (TodayLocalDate().year != clock.year) {
            unsetenv("LUMERA_TEST_CLOCK");
            GTEST_SKIP() << "the test clock is not loaded (LD_PRELOAD)";
        }
        // Pinned or not, the outcome must be the same: article 1, the position cleared because 12
        // was open before, and no pin.
        for (DWORD flags : {DWORD{0}, DWORD{PinnedArticle}}) {
            AppSettings.Lesson = 12;
            AppSettings.LastPosition = 500;
            AppSettings.Flags = flags;
            SetCurrentArticle(0, true);
            EXPECT_EQ(AppSettings.Lesson, 1) << clock.year;
            EXPECT_EQ(AppSettings.LastPosition, 0) << clock.year;
            EXPECT_EQ(AppSettings.Flags & PinnedArticle, 0u) << clock.year;
        }
    }
    unsetenv("LUMERA_TEST_CLOCK");
}

// SetUp leaves Lesson at 0 and no pin, so even the start-up call has to pick the week's article.
// The bounds keep the comparison from passing on an article number of 0 on both sides.
TEST_F(ThisWeek, AFreshStartOpensThisWeeksArticle) {
    SetCurrentArticle(0, false);
    EXPECT_EQ(AppSettings.Lesson, TodaysArticle());
    EXPECT_GE(AppSettings.Lesson, 1);
    EXPECT_LE(AppSettings.Lesson, 59);
}

} // namespace
