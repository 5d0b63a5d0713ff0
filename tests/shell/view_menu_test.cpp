// The View menu's sizes, the zooming wheel and the Space key, through the main window.
#include "main_window_fixture.h"
#include "platform/windows/virtual_keys.h"
#include "shell/commands.h"
#include "shell/zoom.h"
#include "view/rows.h"

#include <QTest>

namespace {

using ViewMenu = MainWindowTest;

// Size 0, not chosen, steps as 12 does: up to 14, down to 11. A size between two offered ones goes
// to the nearer neighbour in that direction, so 13 gives 14 or 12. Beyond the ends a step only
// leads back: 90 goes down to 72 but stays at 90 when stepped up.
TEST(StepFontSize, StepsThroughTheOfferedSizes) {
    const struct {
        int size;
        int direction;
        int expected;
    } cases[] = {
        {0, +1, 14},  {0, -1, 11},  {12, +1, 14}, {14, -1, 12}, {32, +1, 52},
        {13, +1, 14}, {13, -1, 12}, {72, +1, 72}, {10, -1, 10}, {90, +1, 90},
        {90, -1, 72}, {5, +1, 10},  {5, -1, 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepFontSize(c.size, c.direction), c.expected)
            << c.size << " stepped " << c.direction;
    }
}

TEST_F(ViewMenu, SizesStepFromTheTopRowAndDefaultGoesBackToUnchosen) {
    OpenMainWindow();
    ShowRegularArticle(60);
    PaintedAt(20);
    // A new size lays the rows out anew, so the place is compared by the top row's text offset and
    // not by its scroll position.
    const WORD topText = FindFirstRow(&View()).entry->Offset;

    EXPECT_TRUE(DispatchCommand(window, CommandLargerText));
    EXPECT_EQ(AppSettings.Font.FontSize, 14);
    EXPECT_EQ(View().Font.FontSize, 14);
    EXPECT_EQ(FindFirstRow(&View()).entry->Offset, topText);

    // Two steps down from 14 pass 12 and end at 11.
    DispatchCommand(window, CommandSmallerText);
    DispatchCommand(window, CommandSmallerText);
    EXPECT_EQ(AppSettings.Font.FontSize, 11);
    EXPECT_EQ(FindFirstRow(&View()).entry->Offset, topText);

    DispatchCommand(window, CommandDefaultSize);
    EXPECT_EQ(AppSettings.Font.FontSize, 0);
    EXPECT_EQ(View().Font.FontSize, 0);
}

TEST_F(ViewMenu, CtrlAndTheWheelZoomWithoutScrolling) {
    OpenMainWindow();
    ShowRegularArticle(60);
    PaintedAt(6);
    EXPECT_EQ(Send(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 120)), 0);
    EXPECT_EQ(AppSettings.Font.FontSize, 14);
    // The wheel's movement is in the high word, 120 to a notch. This message carries two notches
    // but steps only once, from 14 to 12.
    EXPECT_EQ(Send(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -240)), 0);
    EXPECT_EQ(AppSettings.Font.FontSize, 12);
    EXPECT_EQ(View().ScrollPos, 6);
}

TEST_F(ViewMenu, SpacePagesDownAndShiftSpaceUp) {
    OpenMainWindow();
    ShowRegularArticle(60);
    QWidget* client = nullptr;
    // The key has to go to the child that takes the keyboard focus, not to the frame.
    for (QWidget* child : WidgetForWindow(window)->findChildren<QWidget*>()) {
        if (child->focusPolicy() == Qt::StrongFocus) {
            client = child;
        }
    }
    ASSERT_NE(client, nullptr);
    int drawn = PaintedAt(20);
    QTest::keyClick(client, Qt::Key_Space);
    // A page is one less than what was drawn, so a little of the old page stays in sight: with 10
    // drawn at 20 the view goes to 29, and with Shift from 30 back to 21.
    EXPECT_EQ(View().ScrollPos, 20 + drawn - 1);
    drawn = PaintedAt(30);
    QTest::keyClick(client, Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(View().ScrollPos, 30 - drawn + 1);
}

} // namespace
