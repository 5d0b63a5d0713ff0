// This process plays the running instance; the real program, started as a second process, must
// hand over to it and end.
#include "platform/qt/instance/instance_link.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/windows/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// Kept outside the fixture because RunningProc is a plain function with no access to it. SetUp
// empties it for each test.
std::vector<WORD> commands;

// Records the identifier from the low word of each command and then lets the default procedure
// handle the message, so the window otherwise behaves normally.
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
        // Both classes share RunningProc, so a command that went to the dialog instead of the main
        // window would be recorded too.
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = RunningProc;
        windowClass.lpszClassName = u"Lumera";
        RegisterClassW(&windowClass);
        windowClass.lpszClassName = u"OwnedDialog";
        RegisterClassW(&windowClass);
        main = CreateWindowExW(0, u"Lumera", u"Lumera", WS_SYSMENU, 10, 10, 300, 200, nullptr,
                               nullptr, nullptr, nullptr);
        ShowWindow(main, SW_SHOWNORMAL);
        // Emptied last, so that nothing recorded while the window was created and shown counts in
        // the test.
        commands.clear();
    }
    void TearDown() override {
        DestroyWindow(main);
        // Tests that need no other window leave this null, which delete accepts.
        delete stranger;
    }

    // Activation arrives through the event loop, hence the short wait before the check. The
    // function returns void because ASSERT_EQ needs that.
    static void Activate(QWidget* widget) {
        widget->show();
        widget->activateWindow();
        QTest::qWait(20);
        ASSERT_EQ(QApplication::activeWindow(), widget);
    }

    // Starts the program and keeps this one answering until it has ended; gives its exit code.
    static int SecondStart(const QStringList& arguments = {}) {
        QProcess second;
        second.start(QStringLiteral(LUMERA_PROGRAM), arguments);
        QElapsedTimer clock;
        clock.start();
        // The second start waits on this process, so a blocking wait here would leave it without
        // an answer. Processing events serves the request and also lets QProcess notice the end.
        // After 20 seconds the loop gives up.
        while (second.state() != QProcess::NotRunning && clock.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(second.state(), QProcess::NotRunning) << "the second start did not end";
        // Reached with a running process only after the time limit; it is ended here so that
        // second is not destroyed while its program still runs.
        if (second.state() != QProcess::NotRunning) {
            second.kill();
            second.waitForFinished();
        }
        EXPECT_LT(clock.elapsed(), 5000) << "the hand-over should be quick";
        // -1000 stands for a crash or a kill. It lies outside the exit codes 0 to 255, so it
        // cannot be mistaken for one.
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1000;
    }

    HWND main = nullptr;
    QWidget* stranger = nullptr;
};

// The values travel as the child's exit code. They start at 1 so that 0 is left for a child that
// could not change its user or did not end normally, and that matches no expected result.
enum class StrangerFinds { Answer = 1, NoAnswer, NoConnection };

// Asks this process for its main window from a child process that runs as another user, and
// keeps this one answering until the child has its result.
StrangerFinds FindAsAnotherUser(const sockaddr_un& address) {
    const char request[] = "find 4c0075006d00650072006100 4c0075006d00650072006100\n";
    pid_t child = fork();
    // The child leaves by _exit on every path, so it never returns into the test or runs the
    // cleanup of the parent's Qt and test state.
    if (child == 0) {
        // The group is changed first, because once setuid has given up root, setgid would no
        // longer be allowed.
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(0);
        }
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            _exit(static_cast<int>(StrangerFinds::NoConnection));
        }
        // One byte less than the array leaves out the terminating zero, so the request ends with
        // its line break.
        send(fd, request, sizeof request - 1, MSG_NOSIGNAL);
        pollfd answer{fd, POLLIN, 0};
        char byte = 0;
        // A connection closed by the other side also makes poll return 1, but recv then gives 0.
        // Only a byte that really arrives counts as an answer.
        bool answered = poll(&answer, 1, 3000) == 1 && recv(fd, &byte, 1, 0) == 1;
        _exit(static_cast<int>(answered ? StrangerFinds::Answer : StrangerFinds::NoAnswer));
    }
    int status = 0;
    // WNOHANG keeps this process serving its socket meanwhile. A blocking wait would give NoAnswer
    // simply because nobody was there to answer.
    while (waitpid(child, &status, WNOHANG) == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return static_cast<StrangerFinds>(WIFEXITED(status) ? WEXITSTATUS(status) : 0);
}

TEST_F(HandOver, MainWindowInFrontGetsThisWeek) {
    Activate(WidgetForWindow(main));
    EXPECT_EQ(SecondStart(), 0);
    EXPECT_EQ(commands, std::vector<WORD>{108});
}

TEST_F(HandOver, ItsDialogInFrontIsLeftAlone) {
    // The main window is passed as the owner, which is what sets this dialog apart from the
    // unrelated window in the other tests.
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
    // Unlike a start with the main window in front, this one only raises the window and sends no
    // command.
    EXPECT_EQ(SecondStart(), 0);
    EXPECT_TRUE(commands.empty());
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), WidgetForWindow(main));
}

// The menu entry's "This Week" action: the running window turns to this week's article wherever
// the reader was looking, except at one of its dialogs.
TEST_F(HandOver, ThisWeekAskedForTurnsTheRunningWindowUnlessItsDialogIsInFront) {
    stranger = new QWidget;
    stranger->resize(100, 100);
    Activate(stranger);
    EXPECT_EQ(SecondStart({QStringLiteral("--this-week")}), 0);
    EXPECT_EQ(commands, std::vector<WORD>{108});
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), WidgetForWindow(main));

    // Drops the 108 of the first half, so that the check below sees only what the second start
    // sends.
    commands.clear();
    HWND dialog = CreateWindowExW(0, u"OwnedDialog", u"Choose Section", WS_SYSMENU, 40, 40, 200,
                                  150, main, nullptr, nullptr, nullptr);
    Activate(WidgetForWindow(dialog));
    EXPECT_EQ(SecondStart({QStringLiteral("--this-week")}), 0);
    EXPECT_TRUE(commands.empty());
    DestroyWindow(dialog);
}

TEST_F(HandOver, MinimizedMainWindowComesBackAsItWas) {
    // Maximized first, then minimized: coming back must give the maximized state, not the normal
    // size.
    ShowWindow(main, SW_SHOWMAXIMIZED);
    ShowWindow(main, SW_SHOWMINIMIZED);
    QTest::qWait(20);
    EXPECT_EQ(SecondStart(), 0);
    QTest::qWait(20);
    EXPECT_FALSE(WidgetForWindow(main)->isMinimized());
    EXPECT_TRUE(WidgetForWindow(main)->isMaximized());
    EXPECT_TRUE(commands.empty());
}

// The folders keep other users out; should they fail to, the socket still answers only its own
// user.
TEST_F(HandOver, AnotherUserIsNotAnswered) {
    if (getuid() != 0) {
        GTEST_SKIP() << "only root can start a process as another user";
    }
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // The folder above the runtime folder; both have to be opened before another user can reach
    // the socket.
    QByteArray testFolder = QFile::encodeName(QFileInfo(QFile::decodeName(runtime)).path());
    QByteArray path = QFile::encodeName(InstanceSocketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, so that at least one zero byte of the cleared address remains after the
    // copied path as its end.
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));

    // 0711 lets other users pass through a folder without listing it, and 0666 lets them connect
    // to the socket. Without this the child would end with NoConnection and the check of the user
    // would not be reached.
    ASSERT_EQ(chmod(testFolder.constData(), 0711), 0);
    ASSERT_EQ(chmod(runtime.constData(), 0711), 0);
    ASSERT_EQ(chmod(path.constData(), 0666), 0);
    StrangerFinds found = FindAsAnotherUser(address);
    // The modes are put back before the result is judged, so a wrong answer does not leave the
    // folders open.
    chmod(path.constData(), 0600);
    chmod(runtime.constData(), 0700);
    chmod(testFolder.constData(), 0700);
    // NoAnswer, not NoConnection: the child did connect and send its request, and got no byte back
    // within 3 seconds.
    EXPECT_EQ(found, StrangerFinds::NoAnswer);
}

} // namespace
