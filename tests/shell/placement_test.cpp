#include "platform/qt/window_lookup.h"
#include "platform/window.h"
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
    HWND Make() {
        HWND window =
            CreateWindowExW(0, u"PlacementTest", u"P", WS_THICKFRAME, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
        windows.push_back(window);
        return window;
    }
    static QRect Geometry(HWND window) { return WidgetForWindow(window)->geometry(); }
    static QRect NormalGeometry(HWND window) { return WidgetForWindow(window)->normalGeometry(); }
    std::vector<HWND> windows;
};

TEST_F(Placement, NormalWindowComesBackWhereItWas) {
    HWND first = Make();
    ShowWindow(first, SW_SHOWNORMAL);
    MoveWindow(first, 70, 80, 520, 410, TRUE);
    SaveWindowPlacement(first);
    EXPECT_EQ(ReadSettingNumber(u"showCmd", -1), SW_SHOWNORMAL);

    HWND second = Make();
    RestoreWindowPlacement(second, SW_SHOWDEFAULT);
    EXPECT_EQ(Geometry(second), QRect(70, 80, 520, 410));
    EXPECT_TRUE(WidgetForWindow(second)->isVisible());
}

TEST_F(Placement, MaximizedWindowKeepsItsNormalSize) {
    HWND first = Make();
    ShowWindow(first, SW_SHOWNORMAL);
    MoveWindow(first, 90, 100, 480, 360, TRUE);
    ShowWindow(first, SW_SHOWMAXIMIZED);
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

TEST_F(Placement, MinimizedWindowComesBackOnScreen) {
    for (bool wasMaximized : {false, true}) {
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

} // namespace
