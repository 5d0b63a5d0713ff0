// The end of the desktop session, SIGTERM and SIGHUP all reach the top-level windows as
// WM_ENDSESSION (wParam TRUE), so that the program ends the way it does when the reader closes it.
// The signal handler only writes a byte into a pipe; the event loop does the rest.
#include "platform/qt/window_object.h"
#include "platform/window.h"

#include <QGuiApplication>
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

void EndSession() {
    if (ending) {
        return;
    }
    ending = true;
    ForEachTopLevelWindow(SendEndSession, nullptr);
}

} // namespace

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
    QObject::connect(application, &QGuiApplication::commitDataRequest, application,
                     [](QSessionManager&) { EndSession(); });
}
