#include "platform/windows/first_paint.h"
#include "platform/qt/windows/window_object.h"
#include "platform/windows/message_loop.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void ReportAndQuit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "first-paint %lld\n",
                 static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stderr);
    PostQuitMessage(0);
}

} // namespace

void NoteClientAreaShown(HWND window) {
    static bool noted = false;
    if (noted || !std::getenv("LUMERA_EXIT_AFTER_FIRST_PAINT") || !window->drawnByProcedure ||
        (window->style & WS_CHILD)) {
        return;
    }
    noted = true;
    // Qt sends the painted frame to the window system after the paint event returns; the report
    // waits for that.
    QMetaObject::invokeMethod(QCoreApplication::instance(), ReportAndQuit, Qt::QueuedConnection);
}
