// Where the single-instance socket lives, one for each graphical session, and the socket itself at
// its limits: a folder another user could have made or can write in is never used, a path too long
// for a socket address still serves, and a connection that comes at the descriptor limit is turned
// away instead of waking the event loop for ever.
#include "platform/qt/instance/instance_link.h"
#include "platform/qt/instance/instance_socket.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr uid_t SomeoneElse = 65534;

// Puts the variable back at the end of the scope, so that a failed ASSERT, which returns at once,
// still restores it. The name is kept as a bare pointer and must outlive the object; the tests
// pass literals.
class EnvironmentKept {
  public:
    explicit EnvironmentKept(const char* name) : name_(name), value_(qgetenv(name)) {}
    ~EnvironmentKept() { qputenv(name_, value_); }

  private:
    const char* name_;
    QByteArray value_;
};

QByteArray Answer(const QByteArray& request) {
    return "heard " + request;
}

// Serves the event loop until `done` says so or a few seconds have passed.
void ServeUntil(const std::function<bool()>& done) {
    // The servers run in this thread's event loop, so nothing is accepted or answered unless this
    // turns it. Running out of time is not reported; callers check the outcome themselves.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The cases together fix the order of fallback: the runtime folder, then a folder named with the
// user's number in the temporary folder, then one in the cache folder.
TEST(InstanceFolder, OnlyAFolderOfTheUsersAloneIsUsed) {
    EnvironmentKept runtime("XDG_RUNTIME_DIR");
    EnvironmentKept temporary("TMPDIR");
    EnvironmentKept cache("XDG_CACHE_HOME");
    // The name looked for in the temporary folder, /lumera-1000 for user 1000. The last two cases
    // occupy it beforehand.
    const QString own = QStringLiteral("/lumera-%1").arg(getuid());
    const struct {
        const char* name;
        std::function<QByteArray(const QString& scratch)> prepare; // gives XDG_RUNTIME_DIR
        const char* expected; // the folder used, under the scratch folder
    } cases[] = {
        {"a private runtime folder",
         [](const QString& scratch) {
             QDir().mkpath(scratch + "/run");
             chmod(QFile::encodeName(scratch + "/run").constData(), 0700);
             return QFile::encodeName(scratch + "/run");
         },
         "/run"},
        {"a world-writable runtime folder",
         [&](const QString& scratch) {
             QDir().mkpath(scratch + "/run");
             // chmod sets the mode exactly, whereas the umask would usually clear the write bits
             // of a newly made folder.
             chmod(QFile::encodeName(scratch + "/run").constData(), 0777);
             return QFile::encodeName(scratch + "/run");
         },
         "/tmp/lumera-"},
        {"no runtime folder", [](const QString&) { return QByteArray(); }, "/tmp/lumera-"},
        // The process's own folder in /proc: nobody else may write in it, nor can anyone make a
        // file there, root included.
        {"a runtime folder that takes no files",
         [](const QString&) { return "/proc/" + QByteArray::number(getpid()); }, "/tmp/lumera-"},
        {"another user's folder in the temporary folder",
         [&](const QString& scratch) {
             const QByteArray taken = QFile::encodeName(scratch + "/tmp" + own);
             mkdir(taken.constData(), 0777);
             return chown(taken.constData(), SomeoneElse, SomeoneElse) == 0 ? QByteArray()
                                                                            : QByteArray("skip");
         },
         "/cache/lumera"},
        {"a link in the temporary folder",
         [&](const QString& scratch) {
             // The link leads to a folder of the user's own, so a check that followed it would
             // accept it. The fallback to the cache shows that the link itself is judged.
             QDir().mkpath(scratch + "/elsewhere");
             const int linked = symlink(QFile::encodeName(scratch + "/elsewhere").constData(),
                                        QFile::encodeName(scratch + "/tmp" + own).constData());
             return linked == 0 ? QByteArray() : QByteArray("skip");
         },
         "/cache/lumera"},
    };
    // Read before the loop, since tempPath follows TMPDIR: read inside, it would lead the second
    // round into the first round's scratch folder, already removed.
    const QString base = QDir::tempPath();
    for (const auto& c : cases) {
        QTemporaryDir scratch(base + QStringLiteral("/instance-XXXXXX"));
        QDir().mkpath(scratch.path() + "/tmp");
        qputenv("TMPDIR", QFile::encodeName(scratch.path() + "/tmp"));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch.path() + "/cache"));
        const QByteArray runtimeFolder = c.prepare(scratch.path());
        if (runtimeFolder == "skip") {
            continue; // only root can give a folder away
        }
        if (runtimeFolder.isEmpty()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", runtimeFolder);
        }
        const QString used = InstanceRuntimeFolder();
        EXPECT_TRUE(used.startsWith(scratch.path() + c.expected))
            << c.name << ": " << used.toStdString();
        struct stat info {};
        // lstat does not follow links, so a link in the folder's place would fail the directory
        // check below.
        ASSERT_EQ(lstat(QFile::encodeName(used).constData(), &info), 0) << c.name;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << c.name;
        EXPECT_EQ(info.st_uid, getuid()) << c.name;
        // 022 is the write bits of group and others: 0700 leaves 0, while 0777 would leave 022.
        EXPECT_EQ(info.st_mode & 022, 0u) << c.name;
    }
}

TEST(InstanceSocket, EachGraphicalSessionHasItsOwn) {
    EnvironmentKept display("DISPLAY");
    EnvironmentKept session("XDG_SESSION_ID");
    const auto path = [](const char* displayName, const char* sessionId) {
        qputenv("DISPLAY", displayName);
        qputenv("XDG_SESSION_ID", sessionId);
        return InstanceSocketPath();
    };
    EXPECT_EQ(path(":5", ""), path(":5.0", "")) << "the screens of one display";
    EXPECT_EQ(path("host:5", "c1"), path("host:5.1", "c1"));
    EXPECT_NE(path(":5", ""), path(":6", ""));
    EXPECT_NE(path(":5", ""), path("host:5", ""));
    EXPECT_NE(path(":5", "c1"), path(":5", "c2")) << "two login sessions on one display";
    const QString folder = InstanceRuntimeFolder();
    // Slashes and dots in either variable must not lead out of the folder.
    EXPECT_EQ(QFileInfo(path("../../elsewhere/x:1", "../c1")).absolutePath(), folder);
}

TEST(InstanceSocket, APathTooLongForASocketAddressStillServes) {
    QTemporaryDir scratch;
    QString folder = scratch.path();
    // Each round adds 26 characters, so a shorter start ends between 160 and 185, well over the
    // 108 bytes of a Linux socket address.
    while (folder.size() < 160) {
        folder += QStringLiteral("/a-rather-long-folder-name");
    }
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/lumera-instance"));
    ASSERT_GT(path.size(), static_cast<qsizetype>(sizeof(sockaddr_un{}.sun_path)));
    ASSERT_TRUE(ServeLines(path, Answer));
    QByteArray heard;
    bool finished = false;
    // The client waits for its answer, so it needs its own thread: here it would block the event
    // loop that has to answer. If it cannot connect, heard stays empty and the last check fails.
    std::thread later([&] {
        LineClient client;
        if (client.Connect(path, 2000)) {
            heard = client.Ask("hello", 4000);
        }
        finished = true;
    });
    ServeUntil([&] { return finished; });
    later.join();
    EXPECT_EQ(heard, "heard hello");
}

TEST(InstanceSocket, AConnectionAtTheDescriptorLimitIsTurnedAway) {
    // Connections left from earlier tests end first, so that none frees a descriptor later.
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QTemporaryDir scratch;
    const QByteArray path = QFile::encodeName(scratch.path() + QStringLiteral("/socket"));
    ASSERT_TRUE(ServeLines(path, Answer));
    int waiting = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    // This succeeds as soon as the connection is in the listener's queue. The event loop does not
    // run before the limit falls, so the server has yet to accept it then.
    ASSERT_EQ(::connect(waiting, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    // open gives the lowest free number, and the limit is one above the highest number allowed. If
    // it gives 12, a limit of 12 leaves no number to hand out, while descriptors already open go
    // on working.
    const int lowestFree = open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowestFree, 0);
    close(lowestFree);
    rlimit full = before;
    full.rlim_cur = static_cast<rlim_t>(lowestFree); // no descriptor can be opened now
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &full), 0);
    char byte = 0;
    // recv gives 0 once the other side has closed and -1 while nothing has come. The end can be
    // read repeatedly, so the check below may ask again.
    ServeUntil([&] { return recv(waiting, &byte, 1, MSG_DONTWAIT) == 0; });
    setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_EQ(recv(waiting, &byte, 1, MSG_DONTWAIT), 0) << "the waiting side hears no answer comes";
    close(waiting);
}

} // namespace
