// The hand-over protocol is one text line per request and one per answer:
//   find <class> <title>          ->  window <id>  |  none       (names as UTF-16 in hex)
//   foreground                    ->  chain <id> <parent id> ... |  none
//   send <id> <message> <wparam>  ->  result <value>             (WM_COMMAND with lParam 0 only)
//   activate <id>                 ->  ok
//   startup <kind> <value>        ->  ok     (the launcher's x11 startup id or wayland token, hex)
//   finished <id>                 ->  ok     (the hand-over is over: the launch feedback ends)
// In a chain, id 0 is a window of the running instance that has no handle (a message box), which
// is still one of its dialogs and not the main window.
#include "platform/qt/instance/instance_link.h"
#include "platform/qt/instance/instance_socket.h"
#include "platform/qt/instance/launch_feedback.h"
#include "platform/qt/system/system_path.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/qt/windows/window_object.h"
#include "platform/windows/window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>

namespace {

constexpr int ConnectTimeoutMs = 500;
constexpr int AnswerTimeoutMs = 5000;
constexpr int HandledTimeoutMs = 60000; // a sent command waits for the running instance
constexpr int StartingInstanceWaitMs = 5000;
constexpr int RetryPauseMs = 50;

int lockFile = -1;
LineClient client;
std::map<quint32, std::unique_ptr<PlatformWindow>> remoteWindows;

// What SendMessageW and GetParent do with a window of the running instance: handed to the window
// code with each remote window made, so that it needs nothing of this link.
LRESULT SendRemoteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
HWND RemoteParent(HWND window);
HWND handedTo = nullptr; // the running instance's window this start found

// A folder that is this user's alone: a folder (not a link to one), theirs, and one in which no
// one else can put a socket or a lock of their own.
bool IsPrivateFolder(const QByteArray& path, bool allowOthersToRead) {
    struct stat info {};
    if (lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) {
        return false;
    }
    return (info.st_mode & (allowOthersToRead ? 022 : 077)) == 0;
}

// The lock and the socket can only be made in a folder that takes new files: a read-only one (no
// write permission, or a read-only mount) would leave every start to run alone.
bool TakesNewFiles(const QByteArray& folder) {
    QByteArray probe = folder + "/.lumera-probe-XXXXXX";
    const int fd = mkostemp(probe.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    close(fd);
    unlink(probe.constData());
    return true;
}

// A folder of the user's own at `path`, made when missing; a folder of theirs that others may
// enter is closed to them first.
bool MakePrivateFolder(const QByteArray& path) {
    mkdir(path.constData(), 0700);
    struct stat info {};
    if (lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid()) {
        chmod(path.constData(), 0700);
    }
    return IsPrivateFolder(path, false) && TakesNewFiles(path);
}

// $TMPDIR when it names a folder from the top, else /tmp.
QByteArray TemporaryFolder() {
    QByteArray folder = qgetenv("TMPDIR");
    while (folder.size() > 1 && folder.endsWith('/')) {
        folder.chop(1);
    }
    return folder.startsWith('/') ? folder : QByteArray("/tmp");
}

QByteArray CacheFolder() {
    QByteArray cache = qgetenv("XDG_CACHE_HOME");
    if (cache.startsWith('/')) {
        return cache;
    }
    QByteArray home = qgetenv("HOME");
    return home.startsWith('/') ? home + "/.cache" : QByteArray();
}

QString Hex(const QString& text) {
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2).toHex());
}

QString FromHex(const QString& hex) {
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()),
                              bytes.size() / 2);
}

HWND RemoteWindow(quint32 id, quint32 parentId) {
    auto& slot = remoteWindows[id];
    if (!slot) {
        slot = std::make_unique<PlatformWindow>();
        slot->remote = true;
        slot->remoteId = id;
        SetRemoteWindowHooks({SendRemoteMessage, RemoteParent});
    }
    slot->remoteParentId = parentId;
    return slot.get();
}

// ---- the running instance's side

struct FindRequest {
    QString className;
    QString title;
    HWND found = nullptr;
};

void MatchWindow(HWND window, void* context) {
    auto* request = static_cast<FindRequest*>(context);
    if (!request->found &&
        QString::fromUtf16(window->className.c_str())
                .compare(request->className, Qt::CaseInsensitive) == 0 &&
        QString::fromUtf16(window->title.c_str()) == request->title) {
        request->found = window;
    }
}

HWND FindLocalWindow(const QString& className, const QString& title) {
    FindRequest request{className, title};
    ForEachTopLevelWindow(MatchWindow, &request);
    return request.found;
}

QString DescribeForeground() {
    QWidget* active = QApplication::activeWindow();
    if (!active || active->isMinimized()) {
        return QStringLiteral("none"); // nothing of ours is in front of the reader
    }
    QString chain = QStringLiteral("chain");
    HWND window = active->property(WindowProperty).isValid() ? WindowForWidget(active) : nullptr;
    if (!window) {
        chain += QStringLiteral(" 0");
        window = WindowForWidget(active->parentWidget());
    }
    for (; window; window = window->parent) {
        chain += QStringLiteral(" %1").arg(window->id);
    }
    return chain;
}

QString Answer(const QStringList& words) {
    if (words.size() == 3 && words[0] == u"find") {
        HWND window = FindLocalWindow(FromHex(words[1]), FromHex(words[2]));
        return window ? QStringLiteral("window %1").arg(window->id) : QStringLiteral("none");
    }
    if (words.size() == 1 && words[0] == u"foreground") {
        return DescribeForeground();
    }
    if (words.size() == 4 && words[0] == u"send") {
        HWND window = LocalWindowWithId(words[1].toUInt());
        bool messageOk = false;
        bool wParamOk = false;
        UINT message = words[2].toUInt(&messageOk);
        WPARAM wParam = words[3].toULongLong(&wParamOk);
        // Only a command crosses over: anything carrying a pointer means nothing here.
        if (!window || !messageOk || !wParamOk || message != WM_COMMAND) {
            return QStringLiteral("result 0");
        }
        return QStringLiteral("result %1").arg(SendMessageW(window, message, wParam, 0));
    }
    if (words.size() == 2 && words[0] == u"activate") {
        if (QWidget* widget = WidgetForWindow(LocalWindowWithId(words[1].toUInt()))) {
            // Out of the task bar the way it went in: maximized again if it was.
            widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
            ActivateForLaunch(widget);
        }
        return QStringLiteral("ok");
    }
    if (words.size() == 3 && words[0] == u"startup") {
        TakeLaunchFeedback(words[1].toLatin1(), QByteArray::fromHex(words[2].toLatin1()));
        return QStringLiteral("ok");
    }
    if (words.size() == 2 && words[0] == u"finished") {
        EndLaunchFeedback(WidgetForWindow(LocalWindowWithId(words[1].toUInt())));
        return QStringLiteral("ok");
    }
    return QStringLiteral("unknown");
}

QByteArray AnswerLine(const QByteArray& request) {
    QString line = QString::fromLatin1(request).trimmed();
    return Answer(line.split(u' ', Qt::SkipEmptyParts)).toLatin1();
}

enum class Claim { Taken, HeldByAnother, Impossible };

// The lock is only kept by a process that can answer on the socket: one that holds it silently
// would have every later start wait for it and then open a second window.
Claim BecomeRunningInstance() {
    QString folder = InstanceRuntimeFolder();
    if (folder.isEmpty()) {
        return Claim::Impossible;
    }
    QByteArray lockPath = SystemPathBytes(InstanceSocketPath() + QStringLiteral(".lock"));
    int fd = open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Claim::Impossible;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return held ? Claim::HeldByAnother : Claim::Impossible;
    }
    // Whatever socket is left lies from an instance that ended without removing it.
    QByteArray socketPath = SystemPathBytes(InstanceSocketPath());
    unlink(socketPath.constData());
    if (!ServeLines(socketPath, AnswerLine)) {
        close(fd);
        return Claim::Impossible;
    }
    lockFile = fd; // held until the process ends
    return Claim::Taken;
}

// ---- a later start's side

QString Ask(const QString& request, int timeoutMs) {
    return QString::fromLatin1(client.Ask(request.toLatin1(), timeoutMs)).trimmed();
}

bool ConnectToRunningInstance() {
    QString path = InstanceSocketPath();
    return !path.isEmpty() && client.Connect(SystemPathBytes(path), ConnectTimeoutMs);
}

HWND AskRunningInstance(const QString& className, const QString& title) {
    if (!ConnectToRunningInstance()) {
        return nullptr;
    }
    QStringList words =
        Ask(QStringLiteral("find %1 %2").arg(Hex(className), Hex(title)), AnswerTimeoutMs)
            .split(u' ');
    if (words.size() != 2 || words[0] != u"window") {
        return nullptr;
    }
    handedTo = RemoteWindow(words[1].toUInt(), 0);
    const QByteArray feedback = LaunchFeedbackRequest();
    if (!feedback.isEmpty()) {
        Ask(QString::fromLatin1(feedback), AnswerTimeoutMs);
    }
    return handedTo;
}

LRESULT SendRemoteMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND || lParam != 0) {
        return 0;
    }
    QStringList words =
        Ask(QStringLiteral("send %1 %2 %3").arg(window->remoteId).arg(message).arg(wParam),
            HandledTimeoutMs)
            .split(u' ');
    return words.size() == 2 && words[0] == u"result" ? words[1].toLongLong() : 0;
}

HWND RemoteParent(HWND window) {
    auto found = remoteWindows.find(window->remoteParentId);
    return window->remoteParentId && found != remoteWindows.end() ? found->second.get() : nullptr;
}

} // namespace

QString InstanceRuntimeFolder() {
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && IsPrivateFolder(runtime, true) &&
        TakesNewFiles(runtime)) {
        return SystemPathText(runtime);
    }
    // Anyone can make a folder of this name in the temporary folder before the user does; one
    // that is not theirs alone is passed over for one in their own cache folder.
    QByteArray own =
        TemporaryFolder() + "/lumera-" + QByteArray::number(static_cast<qulonglong>(getuid()));
    if (MakePrivateFolder(own)) {
        return SystemPathText(own);
    }
    QByteArray cache = CacheFolder();
    if (!cache.isEmpty()) {
        MakeFolderPath(cache);
        if (MakePrivateFolder(cache + "/lumera")) {
            return SystemPathText(cache + "/lumera");
        }
    }
    // Last, a folder no one can know the name of before it is made: this process then runs on
    // its own, with no later start to find it.
    static QByteArray unique;
    if (unique.isEmpty()) {
        QByteArray pattern = TemporaryFolder() + "/lumera-XXXXXX";
        if (mkdtemp(pattern.data())) {
            unique = pattern;
        }
    }
    return SystemPathText(unique);
}

namespace {

// The graphical session the windows are shown in: the Wayland socket or the X display (without
// its screen, as every screen of one display is one session), and the login session. A start on
// another display, seat or remote session finds no reader of this one.
QString GraphicalSession() {
    QByteArray display;
    if (QGuiApplication::platformName() == u"wayland") {
        display = qgetenv("WAYLAND_DISPLAY");
        display = display.isEmpty() ? QByteArray("wayland-0") : display;
    } else {
        display = qgetenv("DISPLAY");
        const qsizetype colon = display.lastIndexOf(':');
        const qsizetype dot = display.indexOf('.', colon);
        display = colon >= 0 && dot > colon ? display.left(dot) : display;
    }
    QByteArray session = qgetenv("XDG_SESSION_ID");
    QByteArray key = display.toPercentEncoding();
    if (!session.isEmpty()) {
        key += "-session-" + session.toPercentEncoding();
    }
    return QString::fromLatin1(key);
}

} // namespace

QString InstanceSocketPath() {
    QString folder = InstanceRuntimeFolder();
    if (folder.isEmpty()) {
        return QString();
    }
    QString session = GraphicalSession();
    return folder + QStringLiteral("/lumera-instance") +
           (session.isEmpty() ? QString() : QStringLiteral("-") + session);
}

HWND FindWindowW(const WCHAR* className, const WCHAR* title) {
    QString wantedClass = className ? QString::fromUtf16(className) : QString();
    QString wantedTitle = title ? QString::fromUtf16(title) : QString();
    if (HWND local = FindLocalWindow(wantedClass, wantedTitle)) {
        return local;
    }
    if (lockFile >= 0 || !QCoreApplication::instance()) {
        return nullptr; // this process is the one the others ask
    }
    // A process that holds the lock but does not answer yet is still starting: ask again
    // for a while before deciding that nobody is there.
    QDeadlineTimer deadline(StartingInstanceWaitMs);
    for (;;) {
        if (HWND remote = AskRunningInstance(wantedClass, wantedTitle)) {
            return remote;
        }
        if (BecomeRunningInstance() != Claim::HeldByAnother || deadline.hasExpired()) {
            return nullptr;
        }
        QThread::msleep(RetryPauseMs);
    }
}

HWND GetForegroundWindow() {
    if (client.IsConnected()) {
        QStringList words = Ask(QStringLiteral("foreground"), AnswerTimeoutMs).split(u' ');
        if (words.size() < 2 || words[0] != u"chain") {
            return nullptr;
        }
        for (qsizetype i = words.size() - 1; i >= 1; --i) {
            RemoteWindow(words[i].toUInt(), i + 1 < words.size() ? words[i + 1].toUInt() : 0);
        }
        return remoteWindows[words[1].toUInt()].get();
    }
    QWidget* active = QApplication::activeWindow();
    return active ? WindowForWidget(active) : nullptr;
}

BOOL SetForegroundWindow(HWND window) {
    if (window && window->remote) {
        return Ask(QStringLiteral("activate %1").arg(window->remoteId), AnswerTimeoutMs) == u"ok";
    }
    QWidget* widget = WidgetForWindow(window);
    if (!widget) {
        return FALSE;
    }
    widget->window()->raise();
    widget->window()->activateWindow();
    return TRUE;
}

void FinishHandOver() {
    if (handedTo && client.IsConnected()) {
        Ask(QStringLiteral("finished %1").arg(handedTo->remoteId), AnswerTimeoutMs);
    }
}
