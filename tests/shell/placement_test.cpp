/*
 * Checks that a window's place, size and show state survive being stored and restored. Some tests
 * move a real window, save it and restore the values into a second one; others write the numbers
 * straight into the settings and look at what the restored window makes of them. Results are read
 * from the Qt widget behind the window handle, after a short wait where the window's state has to
 * settle. The stored settings are shared by the tests, so the fixture removes them before and
 * after each one.
 */
#include "platform/qt/windows/window_lookup.h"
#include "platform/windows/window.h"
#include "shell/window_placement.h"
#include "state/settings_store.h"
#include "tests/support/test_folders.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// Leaves every message to the default procedure, so the window adds no behaviour of its own to
// what the placement functions do.
LRESULT PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

// Keeps a list of the windows a test makes, so that TearDown can destroy them and the tests need
// no cleanup of their own.
class Placement : public testing::Test {
  protected:
    void SetUp() override {
        RemoveStoredSettings();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = PlainProc;
        windowClass.lpszClassName = u"PlacementTest";
        RegisterClassW(&windowClass);
    }
    void TearDown() override {
        for (HWND window : windows) {
            DestroyWindow(window);
        }
        RemoveStoredSettings();
    }
    // Makes a window that is not yet shown, at the platform's default place and size. Anything
    // else a test sees there must come from its own calls or from the restored settings.
    HWND Make() {
        HWND window =
            CreateWindowExW(0, u"PlacementTest", u"P", WS_THICKFRAME, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        windows.push_back(window);
        return window;
    }
    static QRect Geometry(HWND window) { return WidgetForWindow(window)->geometry(); }
    // The rectangle the window has, or would return to, when it is not maximized. Tests of a
    // maximized window need it because the plain geometry then covers the work area.
    static QRect NormalGeometry(HWND window) { return WidgetForWindow(window)->normalGeometry(); }
    std::vector<HWND> windows;
};

TEST_F(Placement, NormalWindowComesBackWhereItWas) {
    HWND first = Make();
    ShowWindow(first, SW_SHOWNORMAL);
    MoveWindow(first, 70, 80, 520, 410, TRUE);
    SaveWindowPlacement(first);
    EXPECT_EQ(ReadSettingNumber(u"showCmd", -1), SW_SHOWNORMAL);

    // A second window is used because the first already stands at the expected place; this one can
    // get there only through the stored values.
    HWND second = Make();
    RestoreWindowPlacement(second, SW_SHOWDEFAULT);
    EXPECT_EQ(Geometry(second), QRect(70, 80, 520, 410));
    EXPECT_TRUE(WidgetForWindow(second)->isVisible());
}

// The stored rectangle must be the one from before maximizing, 90,100 and 480x360, with the
// maximized state kept apart in showCmd. Restoring then gives a maximized window that still knows
// its normal size.
TEST_F(Placement, MaximizedWindowKeepsItsNormalSize) {
    HWND first = Make();
    ShowWindow(first, SW_SHOWNORMAL);
    MoveWindow(first, 90, 100, 480, 360, TRUE);
    ShowWindow(first, SW_SHOWMAXIMIZED);
    // The wait runs the event loop, so that the change of state has reached the widget before it
    // is saved.
    QTest::qWait(20);
    SaveWindowPlacement(first);
    EXPECT_EQ(ReadSettingNumber(u"showCmd", -1), SW_SHOWMAXIMIZED);
    EXPECT_EQ(ReadSettingNumber(u"Left", -1), 90);
    EXPECT_EQ(ReadSettingNumber(u"Top", -1), 100);
    EXPECT_EQ(ReadSettingNumber(u"Width", -1), 480);
    EXPECT_EQ(ReadSettingNumber(u"Height", -1), 360);

    HWND second = Make();
    RestoreWindowPlacement(second, SW_SHOWDEFAULT);
    QTest::qWait(20);
    EXPECT_TRUE(WidgetForWindow(second)->isMaximized());
    EXPECT_EQ(NormalGeometry(second), QRect(90, 100, 480, 360));
}

// A window closed while minimized must not come back minimized, so the state it had before is
// stored: maximized in the second round, normal in the first. The rectangle is again the normal
// one.
TEST_F(Placement, MinimizedWindowComesBackOnScreen) {
    for (bool wasMaximized : {false, true}) {
        // Cleared each round, so that the values of the first cannot satisfy the checks of the
        // second.
        RemoveStoredSettings();
        HWND first = Make();
        ShowWindow(first, SW_SHOWNORMAL);
        MoveWindow(first, 40, 50, 400, 300, TRUE);
        if (wasMaximized) {
            ShowWindow(first, SW_SHOWMAXIMIZED);
        }
        ShowWindow(first, SW_SHOWMINIMIZED);
        QTest::qWait(20);
        SaveWindowPlacement(first);
        EXPECT_EQ(ReadSettingNumber(u"showCmd", -1),
                  wasMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        EXPECT_EQ(ReadSettingNumber(u"Left", -1), 40);
        EXPECT_EQ(ReadSettingNumber(u"Width", -1), 400);
    }
}

// Neither stored size is above zero and no Top is stored, so the window keeps the size it was made
// with, and the show command passed in is used. Compare the 500x0 case in the table below, where
// one size is good and the window becomes 500x240.
TEST_F(Placement, FirstStartKeepsTheDefaultPlaceAndShowCommand) {
    HWND window = Make();
    const QRect before = Geometry(window);
    WriteSettingNumber(u"Width", 0);
    WriteSettingNumber(u"Height", -5);
    WriteSettingNumber(u"Left", 300);
    RestoreWindowPlacement(window, SW_SHOWMAXIMIZED); // no showCmd stored: the launcher's
    QTest::qWait(20);
    EXPECT_TRUE(WidgetForWindow(window)->isMaximized());
    EXPECT_EQ(NormalGeometry(window).size(), before.size());
}

// The offscreen platform's frame, by which a window pushed to the top or left edge lands further
// in.
constexpr int FrameAllowance = 4;

// Stored values carried over from another screen, edited by hand or left by a removed monitor:
// the window opens wholly on the work area, usable, and shown; it is maximized only when it was
// stored so, and the show command is stored again as it was (one that would hide the window as
// the normal one). The end-to-end placement scenario sees the exact edges on a real display.
TEST_F(Placement, StoredPlacementFitsTheWorkArea) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Computed from the width because QRect::right() is the last column inside: for an area 800
    // wide starting at 0 it gives 799, while the edge needed here is 800. The same goes for the
    // bottom.
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();
    const QRect inside(area.left() + 30, area.top() + 40, 400, 300);
    // With a work area of 800x600 at 0,0, the first case stores 5800,5600 and expects 400,300, the
    // nearest place where 400x300 fits. A size of 1x1 grows to 320x240. A width of 814 starting at
    // -7 becomes 800 starting at 0.
    struct Case {
        LONG left, top, width, height, showCmd;
        QRect expected; // the normal geometry
        LONG storedAgain;
    } cases[] = {
        {right + 5000, bottom + 5000, 400, 300, SW_SHOWNORMAL,
         QRect(right - 400, bottom - 300, 400, 300), SW_SHOWNORMAL},
        {area.left() + 10, area.top() + 20, 1, 1, SW_SHOWNORMAL,
         QRect(area.left() + 10, area.top() + 20, 320, 240), SW_SHOWNORMAL},
        {area.left() + 10, area.top() + 20, 500, 0, SW_SHOWNORMAL,
         QRect(area.left() + 10, area.top() + 20, 500, 240), SW_SHOWNORMAL},
        // Larger than the screen: the whole work area, maximized only when stored so.
        {0, 0, 0x100000, 0x100000, SW_SHOWNORMAL, area, SW_SHOWNORMAL},
        {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff, SW_SHOWNORMAL, area, SW_SHOWNORMAL},
        {0, 0, 0x100000, 0x100000, SW_SHOWMAXIMIZED, area, SW_SHOWMAXIMIZED},
        // Stretched from edge to edge over invisible resize borders: a few pixels wider.
        {area.left() - 7, area.top() + 40, area.width() + 14, 300, SW_SHOWNORMAL,
         QRect(area.left(), area.top() + 40, area.width(), 300), SW_SHOWNORMAL},
        {area.left() + 30, area.top() + 40, area.width() + 1, 300, SW_SHOWNORMAL,
         QRect(area.left(), area.top() + 40, area.width(), 300), SW_SHOWNORMAL},
        {inside.left(), inside.top(), 400, 300, SW_HIDE, inside, SW_SHOWNORMAL},
        {inside.left(), inside.top(), 400, 300, SW_SHOWMINIMIZED, inside, SW_SHOWNORMAL},
        {inside.left(), inside.top(), 400, 300, 1234, inside, SW_SHOWNORMAL},
    };
    for (const Case& c : cases) {
        RemoveStoredSettings();
        WriteSettingNumber(u"Left", c.left);
        WriteSettingNumber(u"Top", c.top);
        WriteSettingNumber(u"Width", c.width);
        WriteSettingNumber(u"Height", c.height);
        WriteSettingNumber(u"showCmd", c.showCmd);
        HWND window = Make();
        RestoreWindowPlacement(window, SW_SHOWDEFAULT);
        QTest::qWait(20);
        QWidget* widget = WidgetForWindow(window);
        const auto context = testing::Message() << c.left << "," << c.top << " " << c.width << "x"
                                                << c.height << " showCmd " << c.showCmd;
        EXPECT_TRUE(widget->isVisible()) << context;
        EXPECT_FALSE(widget->isMinimized()) << context;
        // The last column also tells which cases must open maximized, as no other state is
        // expected after restoring.
        EXPECT_EQ(widget->isMaximized(), c.storedAgain == SW_SHOWMAXIMIZED) << context;
        const QRect normal = NormalGeometry(window);
        // Sizes must match exactly; only the position is given the frame's few pixels.
        EXPECT_EQ(normal.size(), c.expected.size()) << context;
        EXPECT_NEAR(normal.left(), c.expected.left(), FrameAllowance) << context;
        EXPECT_NEAR(normal.top(), c.expected.top(), FrameAllowance) << context;
        // Saving the restored window shows what the next start would find: hidden, minimized and
        // the unknown 1234 have all become the normal show command.
        SaveWindowPlacement(window);
        EXPECT_EQ(ReadSettingNumber(u"showCmd", -1), c.storedAgain) << context;
    }
}

} // namespace
