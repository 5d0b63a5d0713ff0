// The end of the desktop session, SIGTERM, SIGHUP and SIGINT all reach the top-level windows as
// WM_ENDSESSION (wParam TRUE), so that the program ends the way it does when the reader closes it.
// The signal handler only writes a byte into a pipe; the event loop does the rest.
//
// A modal dialog or message box runs its own loop inside a window procedure, and the windows it
// belongs to must not go while that procedure still runs. So every such loop is ended first, no
// new one starts, and the windows hear of the end once the program's own loop has them again.
#include "platform/qt/window_object.h"
#include "platform/window.h"

#include <QApplication>
#include <QDialog>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
bool ending = false;

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t written = write(signalPipe[1], &byte, 1);
}

void SendEndSession(HWND window, void*) {
    SendMessageW(window, WM_ENDSESSION, TRUE, 0);
}

void PostEndSession(HWND window, void*) {
    PostMessageW(window, WM_ENDSESSION, TRUE, 0);
}

// Page setup, message boxes and the file chooser: each Qt dialog that is open gives no answer.
void EndQtDialogs() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
            dialog->done(QDialog::Rejected);
        }
    }
}

void EndSession() {
    if (ending) {
        return;
    }
    ending = true;
    if (MessageLoopIsWaiting()) {
        ForEachTopLevelWindow(SendEndSession, nullptr);
        return;
    }
    EndEveryDialog();
    EndQtDialogs();
    ForEachTopLevelWindow(PostEndSession, nullptr);
}

} // namespace

bool SessionIsEnding() {
    return ending;
}

void StartWatchingForSessionEnd() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (signalPipe[0] >= 0 || !application || pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        EndSession();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    QObject::connect(application, &QGuiApplication::commitDataRequest, application,
                     [](QSessionManager&) { EndSession(); });
}
