// The end of the desktop session, SIGTERM, SIGHUP and SIGINT all reach the top-level windows as
// WM_ENDSESSION (wParam TRUE), so that the program ends the way it does when the reader closes it.
// The signal handler only writes a byte into a pipe; the event loop does the rest. A busy program
// does not read the pipe, so a second signal, or EndingGrace seconds without the program ending,
// ends the process as the signal would have without a handler, and nothing is saved.
//
// A modal dialog or message box runs its own loop inside a window procedure, and the windows it
// belongs to must not go while that procedure still runs. So every such loop is ended first, no
// new one starts, and the windows hear of the end once the program's own loop has them again.
#include "platform/qt/windows/window_object.h"
#include "platform/windows/window.h"

#include <QApplication>
#include <QDialog>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr unsigned EndingGrace = 5; // seconds

int signalPipe[2] = {-1, -1};
bool ending = false;
volatile std::sig_atomic_t firstSignal = 0;

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

// Only async-signal-safe calls from here on: the signal comes back with its default action and
// is delivered as soon as the handler returns.
void EndBySignal(int signal) {
    Handle(signal, SIG_DFL);
    raise(signal);
}

void OnGraceOver(int) {
    EndBySignal(firstSignal);
}

void OnSignal(int signal) {
    if (firstSignal != 0) {
        EndBySignal(signal);
        return;
    }
    firstSignal = signal;
    alarm(EndingGrace);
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
    Handle(SIGALRM, OnGraceOver);
    Handle(SIGTERM, OnSignal);
    Handle(SIGHUP, OnSignal);
    Handle(SIGINT, OnSignal);
    QObject::connect(application, &QGuiApplication::commitDataRequest, application,
                     [](QSessionManager&) { EndSession(); });
}
