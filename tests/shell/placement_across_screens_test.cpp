// Stored placements on a desktop of two screens side by side, 800x600 each (two_screens.json).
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

LRESULT PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

// The offscreen platform's frame, by which a window pushed to the top or left edge lands further
// in.
constexpr int FrameAllowance = 4;

TEST(PlacementAcrossScreens, AWindowStaysWhereItWasWhileItIsOnAScreen) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the suite runs on two offscreen screens";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PlainProc;
    windowClass.lpszClassName = u"AcrossScreens";
    RegisterClassW(&windowClass);
    const struct {
        LONG left, top, width, height;
        QRect expected;
    } cases[] = {
        {600, 100, 500, 300, QRect(600, 100, 500, 300)},       // across the two
        {1000, 100, 500, 300, QRect(1000, 100, 500, 300)},     // on the right one
        {-5, 100, 1610, 300, QRect(0, 100, 1600, 300)},        // edge to edge over both
        {1500, 100, 500, 300, QRect(1100, 100, 500, 300)},     // off the right edge
        {-3000, 5000, 500, 300, QRect(0, 300, 500, 300)},      // on neither: the nearest
        {4000, 100, 0x100000, 300, QRect(800, 100, 800, 300)}, // far off and large
    };
    for (const auto& c : cases) {
        RemoveStoredSettings();
        WriteSettingNumber(u"Left", c.left);
        WriteSettingNumber(u"Top", c.top);
        WriteSettingNumber(u"Width", c.width);
        WriteSettingNumber(u"Height", c.height);
        WriteSettingNumber(u"showCmd", SW_SHOWNORMAL);
        HWND window =
            CreateWindowExW(0, u"AcrossScreens", u"P", WS_THICKFRAME, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        RestoreWindowPlacement(window, SW_SHOWDEFAULT);
        QTest::qWait(20);
        const QRect geometry = WidgetForWindow(window)->geometry();
        const auto context = testing::Message()
                             << c.left << "," << c.top << " " << c.width << "x" << c.height;
        EXPECT_EQ(geometry.size(), c.expected.size()) << context;
        EXPECT_NEAR(geometry.left(), c.expected.left(), FrameAllowance) << context;
        EXPECT_NEAR(geometry.top(), c.expected.top(), FrameAllowance) << context;
        EXPECT_FALSE(WidgetForWindow(window)->isMaximized()) << context;
        DestroyWindow(window);
    }
    RemoveStoredSettings();
}

} // namespace
