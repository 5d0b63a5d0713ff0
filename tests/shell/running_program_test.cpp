// The real program in its own processes: one instance at a time, a stale socket recovered, the
// shutdown writes on a signal, and a damaged settings file kept aside.
#include "platform/qt/instance/instance_link.h"
#include "tests/support/test_folders.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

QString SocketPath() {
    return InstanceSocketPath();
}

// Writes each UTF-16 unit as its two bytes in memory order, so on a little-endian machine "L"
// becomes "4c00". The result holds no spaces or line ends, which lets it stand as one word in a
// request line.
QString Hex(const QString& text) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2).toHex());
}

// Whether a running instance answers that its main window exists.
bool MainWindowAnswers() {
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(200)) {
        return false;
    }
    const QString lumera = Hex(QStringLiteral("Lumera"));
    socket.write(QStringLiteral("find %1 %1\n").arg(lumera).toLatin1());
    socket.waitForBytesWritten(200);
    // The reply may arrive in pieces, so this reads on until a whole line is there. The 1000 ms
    // apply to each wait, not to the whole reply; a timeout or a closed connection counts as no
    // answer.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(1000)) {
            return false;
        }
    }
    return socket.readLine().startsWith("window ");
}

// Tries the condition at once and then about every 25 ms. The clock is read only between tries, so
// a slow condition can overrun the limit: MainWindowAnswers alone may wait more than a second.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) {
            return false;
        }
        QThread::msleep(25);
        QCoreApplication::processEvents(); // keeps what QProcess knows up to date
    }
    return true;
}

// Returns once the process exists, which is before its window does; callers wait for
// MainWindowAnswers when they need the window. Destroying the QProcess kills a program still
// running, so a test that stops early leaves none behind.
std::unique_ptr<QProcess> Start() {
    auto program = std::make_unique<QProcess>();
    program->start(QStringLiteral(LUMERA_PROGRAM), {});
    EXPECT_TRUE(program->waitForStarted());
    return program;
}

// Gives the exit code, or -1000 for a program that had to be killed and -1001 for one that crashed
// or died of a signal; real exit codes are 0 to 255, so neither can be mistaken for one. The state
// is checked first because waitForFinished also returns false for a process that has already
// ended.
int Finish(QProcess& program, int milliseconds = 10000) {
    if (program.state() != QProcess::NotRunning && !program.waitForFinished(milliseconds)) {
        program.kill();
        program.waitForFinished();
        return -1000;
    }
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1001;
}

class RunningProgram : public testing::Test {
  protected:
    // Every test starts without stored settings, so the defaults it expects cannot come from an
    // earlier run.
    void SetUp() override { RemoveStoredSettings(); }
    void TearDown() override { RemoveStoredSettings(); }
};

TEST_F(RunningProgram, SecondStartHandsOverAndEnds) {
    auto first = Start();
    // The first must be answering before the second starts; otherwise either could become the one
    // that stays.
    ASSERT_TRUE(WaitUntil(MainWindowAnswers, 10000));
    auto second = Start();
    EXPECT_EQ(Finish(*second, 5000), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(MainWindowAnswers());
    first->terminate();
    EXPECT_EQ(Finish(*first), 0);
}

// Ending the session or being told to stop saves what a normal exit saves.
TEST_F(RunningProgram, SignalsEndTheRunLikeExit) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // Removed for each signal, so that the file read below was written by this run and not by
        // the previous one.
        RemoveStoredSettings();
        auto program = Start();
        ASSERT_TRUE(WaitUntil(MainWindowAnswers, 10000));
        kill(static_cast<pid_t>(program->processId()), signal);
        // A signal the program did not handle would end it abnormally and give -1001, so 0 shows
        // that it went through an orderly exit.
        EXPECT_EQ(Finish(*program), 0) << signal;
        QByteArray text = ReadSettingsFile();
        EXPECT_TRUE(text.contains("[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]")) << signal;
        EXPECT_TRUE(text.contains("\"Flags\"=dword:d1140040")) << signal;
        EXPECT_TRUE(text.contains("\"showCmd\"=dword:00000001")) << signal;
        EXPECT_TRUE(text.contains("\"Width\"=dword:")) << signal;
    }
}

// Without a display the reader says so in one line and ends with 1; what stands on its command
// line never reaches Qt, so Qt's own options change nothing.
TEST_F(RunningProgram, NoDisplayIsOneLineAndStatusOne) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With both display variables gone, naming xcb makes Qt look for an X display that it cannot
    // find, whatever session the tests run in.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(LUMERA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    EXPECT_EQ(Finish(program), 1);
    const QByteArray said = program.readAllStandardError();
    EXPECT_EQ(said.count('\n'), 1) << said.constData();
    EXPECT_TRUE(said.contains("display")) << said.constData();

    auto withQtOptions = std::make_unique<QProcess>();
    withQtOptions->start(QStringLiteral(LUMERA_PROGRAM),
                         {QStringLiteral("-platform"), QStringLiteral("nosuch")});
    ASSERT_TRUE(withQtOptions->waitForStarted());
    // This process keeps the test's own environment. "nosuch" is no Qt platform, so the window
    // could not appear if Qt had read the option.
    ASSERT_TRUE(WaitUntil(MainWindowAnswers, 10000));
    withQtOptions->terminate();
    EXPECT_EQ(Finish(*withQtOptions), 0);
}

TEST_F(RunningProgram, GarbageSettingsGiveDefaultsAndAreKeptAside) {
    QByteArray garbage;
    for (int i = 0; i < 3000; ++i) {
        // A repeatable pattern: 7, 138, 13 and so on. As 131 is odd, any 256 bytes in a row hold
        // every byte value once, zeros and line ends included.
        garbage.append(static_cast<char>((i * 131 + 7) & 0xFF));
    }
    WriteSettingsFile(garbage);
    auto program = Start();
    ASSERT_TRUE(WaitUntil(MainWindowAnswers, 10000));
    program->terminate();
    EXPECT_EQ(Finish(*program), 0);
    EXPECT_TRUE(ReadSettingsFile().contains("\"Flags\"=dword:d1140040"));
    QDir folder(TestConfigFolder() + QStringLiteral("/lumera"));
    QStringList kept = folder.entryList({QStringLiteral("user.reg.damaged-*")});
    ASSERT_EQ(kept.size(), 1);
    QFile copy(folder.filePath(kept[0]));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    // The copy must match byte for byte, so the damaged file was set aside unaltered while a new
    // one with the defaults took its place.
    EXPECT_EQ(copy.readAll(), garbage);
}

TEST_F(RunningProgram, StaleSocketOfACrashedInstanceIsRecovered) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QByteArray path = QFile::encodeName(SocketPath());
    // Strictly less leaves room for the terminating zero, which memcpy does not copy; the zeroed
    // address supplies it.
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    // bind creates the socket file and close does not remove it, so the path exists but refuses
    // connections, as after a crash.
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(fd); // left behind, with nobody listening
    ASSERT_TRUE(QFile::exists(SocketPath()));

    auto program = Start();
    EXPECT_TRUE(WaitUntil(MainWindowAnswers, 10000));
    program->terminate();
    EXPECT_EQ(Finish(*program), 0);
}

TEST_F(RunningProgram, TwoRacingStartsLeaveOneRunning) {
    auto a = Start();
    auto b = Start();
    ASSERT_TRUE(WaitUntil(MainWindowAnswers, 10000));
    ASSERT_TRUE(WaitUntil(
        [&] { return a->state() != QProcess::Running || b->state() != QProcess::Running; }, 10000));
    QThread::msleep(300);
    // Either may win the race, so the roles are settled here. If both had ended, `running` would
    // be b and the state check below would fail.
    QProcess& ended = a->state() == QProcess::Running ? *b : *a;
    QProcess& running = a->state() == QProcess::Running ? *a : *b;
    EXPECT_EQ(Finish(ended), 0);
    EXPECT_EQ(running.state(), QProcess::Running);
    running.terminate();
    EXPECT_EQ(Finish(running), 0);
}

} // namespace
