// Go > Schedule: each choice under a zone outside Israel and under Israel's, the value it
// stores, the radio mark, and this week's article changing at once unless an article is pinned.
#include "calendar/schedule_choice.h"
#include "main_window_fixture.h"
#include "platform/bars/menu.h"
#include "platform/system/local_time.h"
#include "shell/commands.h"
#include "state/settings_store.h"

namespace {

class ScheduleMenu : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // The third field is the day of the week, 2 for Tuesday, and the fourth is the day of the
        // month, 6.
        const SYSTEMTIME tuesday{2006, 6, 2, 6, 0, 0, 0, 0}; // the week of Saturday 10 June 2006
        SetLocalDateTestHook(&tuesday);
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        SetLocalDateTestHook(nullptr);
        // The tests set the zone themselves; it is reset here so that it goes back even when an
        // assertion ends a test early.
        SetTimeZoneTestHook(nullptr);
    }
};

// The two schedules differ in this week, so the article number alone tells which one was used.
constexpr WORD Nasso = 39;        // read outside Israel that week
constexpr WORD Behaalosecha = 40; // read in Israel

TEST_F(ScheduleMenu, EachChoiceUnderEachZone) {
    const struct {
        const char* zone;
        WORD command;
        // No value means that nothing is stored, which is how following the time zone is kept. The
        // rows share one window and run in order, so a time zone row must also remove the 0 stored
        // by the row before it.
        std::optional<LONG> stored;
        WORD article;
    } cases[] = {
        {"America/New_York", CommandScheduleIsrael, 1, Behaalosecha},
        {"America/New_York", CommandScheduleDiaspora, 0, Nasso},
        {"America/New_York", CommandScheduleTimeZone, std::nullopt, Nasso},
        {"Asia/Jerusalem", CommandScheduleDiaspora, 0, Nasso},
        {"Asia/Jerusalem", CommandScheduleTimeZone, std::nullopt, Behaalosecha},
        {"Asia/Jerusalem", CommandScheduleIsrael, 1, Behaalosecha},
    };
    OpenMainWindow();
    for (const auto& c : cases) {
        SetTimeZoneTestHook(c.zone);
        // A pinned article would stay where it is and hide the effect of the choice.
        AppSettings.Flags &= ~PinnedArticle;
        EXPECT_EQ(Send(WM_COMMAND, c.command), 0);
        EXPECT_EQ(ReadStoredRegistryNumber(MakerKeyPath, u"Israel"), c.stored) << c.command;
        EXPECT_EQ(AppSettings.Lesson, c.article) << c.zone << " " << c.command;
        EXPECT_EQ(AppSettings.Flags & PinnedArticle, 0u);
        for (WORD item = CommandScheduleTimeZone; item <= CommandScheduleDiaspora; ++item) {
            EXPECT_EQ(GetMenuState(GetMenu(window), item, 0),
                      item == c.command ? MFS_CHECKED : MFS_UNCHECKED)
                << item;
        }
    }
}

TEST_F(ScheduleMenu, APinnedArticleStaysAndTheMarkFollowsTheStoredChoiceAtStart) {
    SetTimeZoneTestHook("America/New_York");
    ASSERT_TRUE(StoreScheduleChoice(ScheduleChoice::Diaspora));
    AppSettings.Lesson = 12;
    AppSettings.Flags |= PinnedArticle;
    OpenMainWindow();
    EXPECT_EQ(GetMenuState(GetMenu(window), CommandScheduleDiaspora, 0), MFS_CHECKED);
    EXPECT_EQ(Send(WM_COMMAND, CommandScheduleIsrael), 0);
    EXPECT_EQ(AppSettings.Lesson, 12);
    EXPECT_NE(AppSettings.Flags & PinnedArticle, 0u);
    EXPECT_EQ(StoredScheduleChoice(), ScheduleChoice::Israel);
    // Going to this week moves even a pinned article, and the stored choice outweighs the zone:
    // New York alone would give 39, Israel gives 40.
    EXPECT_EQ(Send(WM_COMMAND, CommandThisWeek), 0);
    EXPECT_EQ(AppSettings.Lesson, Behaalosecha);
}

} // namespace
