// This process plays the running instance; the real program, started as a second process, must
// hand over to it and end.
#include "platform/window.h"
#include "platform/window_lookup.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <vector>

namespace {

std::vector<WORD> commands;

LRESULT RunningProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        commands.push_back(LOWORD(wParam));
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

class HandOver : public testing::Test {
  protected:
    void SetUp() override {
        // Finding nothing makes this process the one a later start finds.
        ASSERT_EQ(FindWindowW(u"Lumera", u"Lumera"), nullptr);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = RunningProc;
        windowClass.lpszClassName = u"Lumera";
        RegisterClassW(&windowClass);
        windowClass.lpszClassName = u"OwnedDialog";
        RegisterClassW(&windowClass);
        main = CreateWindowExW(0, u"Lumera", u"Lumera", WS_SYSMENU, 10, 10, 300, 200, nullptr,
                               nullptr, nullptr, nullptr);
        ShowWindow(main, SW_SHOWNORMAL);
        commands.clear();
    }
    void TearDown() override {
        DestroyWindow(main);
        delete stranger;
    }

    static void Activate(QWidget* widget) {
        widget->show();
        widget->activateWindow();
        QTest::qWait(20);
        ASSERT_EQ(QApplication::activeWindow(), widget);
    }

    // Starts the program and keeps this one answering until it has ended; gives its exit code.
    static int SecondStart() {
        QProcess second;
        second.start(QStringLiteral(LUMERA_PROGRAM), {});
        QElapsedTimer clock;
        clock.start();
        while (second.state() != QProcess::NotRunning && clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(second.state(), QProcess::NotRunning) << "the second start did not end";
        if (second.state() != QProcess::NotRunning) {
            second.kill();
            second.waitForFinished();
        }
        EXPECT_LT(clock.elapsed(), 5000) << "the hand-over should be quick";
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1000;
    }

    HWND main = nullptr;
    QWidget* stranger = nullptr;
};

TEST_F(HandOver, MainWindowInFrontGetsThisWeek) {
    Activate(WidgetForWindow(main));
    EXPECT_EQ(SecondStart(), 0);
    EXPECT_EQ(commands, std::vector<WORD>{108});
}

TEST_F(HandOver, ItsDialogInFrontIsLeftAlone) {
    HWND dialog = CreateWindowExW(0, u"OwnedDialog", u"Choose Section", WS_SYSMENU, 40, 40, 200,
                                  150, main, nullptr, nullptr, nullptr);
    Activate(WidgetForWindow(dialog));
    EXPECT_EQ(SecondStart(), 0);
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(QApplication::activeWindow(), WidgetForWindow(dialog));
    DestroyWindow(dialog);
}

TEST_F(HandOver, AnotherWindowInFrontBringsTheMainWindowForward) {
    stranger = new QWidget;
    stranger->resize(100, 100);
    Activate(stranger);
    EXPECT_EQ(SecondStart(), 0);
    EXPECT_TRUE(commands.empty());
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), WidgetForWindow(main));
}

TEST_F(HandOver, MinimizedMainWindowComesBackAsItWas) {
    ShowWindow(main, SW_SHOWMAXIMIZED);
    ShowWindow(main, SW_SHOWMINIMIZED);
    QTest::qWait(20);
    EXPECT_EQ(SecondStart(), 0);
    QTest::qWait(20);
    EXPECT_FALSE(WidgetForWindow(main)->isMinimized());
    EXPECT_TRUE(WidgetForWindow(main)->isMaximized());
    EXPECT_TRUE(commands.empty());
}

} // namespace
