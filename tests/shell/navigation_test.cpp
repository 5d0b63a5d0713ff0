// Commands and moving between articles: next and previous with wrap-around, This Week, a move
// that fails, the command table's unknown identifiers, the toolbar's buttons.
#include "calendar/this_week.h"
#include "main_window_fixture.h"
#include "platform/bars/menu.h"
#include "platform/system/allocation.h"
#include "platform/windows/virtual_keys.h"
#include "shell/commands.h"
#include "shell/navigation.h"

#include <QToolBar>
#include <QToolButton>

namespace {

using Navigation = MainWindowTest;

// The article SetCurrentArticle picks for this week, found without disturbing the test's state.
WORD ThisWeek() {
    // The whole record is copied and put back, so the cleared flag and whatever the call writes
    // into the record are gone before the test goes on.
    const AppSettingsRecord saved = AppSettings;
    AppSettings.Flags &= ~PinnedArticle;
    SetCurrentArticle(0, false);
    const WORD article = AppSettings.Lesson;
    AppSettings = saved;
    return article;
}

// Article numbers run from 1 to 60, and the table steps over both ends as well as in the middle,
// by command and by arrow key. The rounds share one window, so each sets its own starting state.
TEST_F(Navigation, StepsWrapAroundAndPinAtTheTop) {
    OpenMainWindow();
    const struct {
        WORD from;
        UINT how; // WM_COMMAND or WM_KEYDOWN
        WORD what;
        WORD to;
    } cases[] = {
        {60, WM_COMMAND, CommandNextArticle, 1},
        {1, WM_COMMAND, CommandPreviousArticle, 60},
        {30, WM_COMMAND, CommandNextArticle, 31},
        {30, WM_KEYDOWN, VK_RIGHT, 31},
        {1, WM_KEYDOWN, VK_LEFT, 60},
        {60, WM_KEYDOWN, VK_RIGHT, 1},
    };
    for (const auto& c : cases) {
        AppSettings.Lesson = c.from;
        // The flag starts clear and the scroll row starts at 9, so the checks below can pass only
        // if the step itself pinned the article and went to the top.
        AppSettings.Flags &= ~PinnedArticle;
        View().ScrollPos = 9;
        EXPECT_EQ(Send(c.how, c.what), 0);
        EXPECT_EQ(AppSettings.Lesson, c.to) << c.from << " by " << c.what;
        EXPECT_TRUE(AppSettings.Flags & PinnedArticle);
        EXPECT_EQ(View().ScrollPos, 0) << "every article opens at its top";
        EXPECT_EQ(AppSettings.LastPosition, 0);
    }
}

TEST_F(Navigation, ThisWeekUnpinsAndReturnsToTheTop) {
    const WORD thisWeek = ThisWeek();
    // The start must differ from this week's article, or the command would have nothing to change:
    // if this week is 5 the test starts at 6, otherwise at 5.
    AppSettings.Lesson = thisWeek == 5 ? 6 : 5;
    AppSettings.Flags |= PinnedArticle;
    OpenMainWindow();
    View().ScrollPos = 4;
    EXPECT_EQ(Send(WM_COMMAND, CommandThisWeek), 0);
    EXPECT_EQ(AppSettings.Lesson, thisWeek);
    EXPECT_FALSE(AppSettings.Flags & PinnedArticle);
    EXPECT_EQ(View().ScrollPos, 0);

    View().ScrollPos = 4; // already this week's: loaded again, from its top
    EXPECT_EQ(Send(WM_COMMAND, CommandThisWeek), 0);
    EXPECT_EQ(View().ScrollPos, 0);
}

// GoToArticle reports failure with 1. The test then compares the article number, the pin, the text
// pointer, the scroll row and the painted picture with what they were before the call.
TEST_F(Navigation, AFailedMoveKeepsTheArticleItsFlagsAndTheScreen) {
    AppSettings.Flags &= ~PinnedArticle;
    OpenMainWindow();
    const ArticleText* shown = View().Text;
    View().ScrollPos = 3;
    MarkPicture();
    FailAllocationsAfter(0);
    EXPECT_EQ(GoToArticle(window, 30), 1);
    // Allocations are let through again before the checks, since the checks themselves may
    // allocate. TearDown repeats the call.
    AllowAllAllocations();
    EXPECT_EQ(AppSettings.Lesson, 11);
    EXPECT_FALSE(AppSettings.Flags & PinnedArticle);
    // The pointers are compared, not the contents, so loading the same article into a new block
    // would fail here too.
    EXPECT_EQ(View().Text, shown);
    EXPECT_EQ(View().ScrollPos, 3);
    EXPECT_FALSE(Redrawn());
    EXPECT_TRUE(boxes.empty()) << "nothing is shown to the reader";
}

// DispatchCommand tells by its result that it did not know the identifier, while the window
// procedure answers 0 in either case.
TEST_F(Navigation, OtherIdentifiersAreNotCommands) {
    OpenMainWindow();
    for (WORD id : {WORD{0}, WORD{111}, WORD{122}, WORD{40016}}) {
        EXPECT_FALSE(DispatchCommand(window, id)) << id;
        EXPECT_EQ(Send(WM_COMMAND, id), 0);
    }
    EXPECT_EQ(AppSettings.Lesson, 11);
    EXPECT_TRUE(IsWindow(window));
}

TEST_F(Navigation, ToolbarButtonsSendTheirCommands) {
    OpenMainWindow();
    auto* toolbar = WidgetForWindow(window)->findChild<QToolBar*>();
    ASSERT_NE(toolbar, nullptr);
    const QList<QAction*> buttons = toolbar->actions();
    ASSERT_EQ(buttons.size(), 7);
    EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly) << "names are not drawn";
    for (QAction* button : buttons) {
        EXPECT_TRUE(button->isEnabled());
        EXPECT_FALSE(button->icon().isNull());
    }
    // Starting at 20 keeps clear of the wrap at 1 and 60: one step right gives 21, two steps left
    // give 19.
    AppSettings.Lesson = 20;
    buttons[2]->trigger(); // right arrow
    EXPECT_EQ(AppSettings.Lesson, 21);
    buttons[0]->trigger(); // left arrow
    buttons[0]->trigger();
    EXPECT_EQ(AppSettings.Lesson, 19);
    buttons[1]->trigger(); // house
    // The arrow steps before this pinned the article, so a clear flag here is the house button's
    // doing.
    EXPECT_FALSE(AppSettings.Flags & PinnedArticle);
}

TEST_F(Navigation, ToolbarPicturesStaySharpWhenScaled) {
    OpenMainWindow();
    auto* toolbar = WidgetForWindow(window)->findChild<QToolBar*>();
    const QIcon icon = toolbar->actions()[1]->icon(); // the house
    const QImage one = icon.pixmap(QSize(16, 16), 1.0).toImage();
    const QImage two = icon.pixmap(QSize(16, 16), 2.0).toImage();
    ASSERT_EQ(two.size(), QSize(32, 32));
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QRgb pixel = one.pixel(x, y);
            // Doubling must turn each pixel into a 2x2 block of the same colour. Two opposite
            // corners of the block are compared: pixel (3, 5) must reappear at (6, 10) and (7,
            // 11), which smooth scaling would blur.
            for (QPoint at : {QPoint(2 * x, 2 * y), QPoint(2 * x + 1, 2 * y + 1)}) {
                ASSERT_EQ(two.pixel(at), pixel) << x << "," << y;
            }
        }
    }
}

TEST_F(Navigation, ExitDestroysTheWindowAndSaves) {
    OpenMainWindow();
    AppSettings.Lesson = 12;
    EXPECT_EQ(Send(WM_COMMAND, CommandExit), 0);
    EXPECT_FALSE(IsWindow(window));
    // 12 is 0c in hexadecimal, padded to eight digits in the settings file.
    EXPECT_TRUE(ReadSettingsFile().contains("\"Lesson\"=dword:0000000c"));
}

} // namespace
