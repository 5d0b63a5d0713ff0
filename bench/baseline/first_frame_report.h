// The reference windows report their first frame the way the reader does under
// LUMERA_EXIT_AFTER_FIRST_PAINT ("first-paint NANOSECONDS", CLOCK_MONOTONIC, on standard error),
// then quit; without it they stay open, for the frame timer. Nothing of the reader is linked in,
// so the line is written here once more.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>

class FirstFrameReport {
  public:
    // Called at the end of every paint; the first call reports once the frame has gone out.
    void Painted(QObject* window) {
        if (reported_ || !std::getenv("LUMERA_EXIT_AFTER_FIRST_PAINT")) {
            return;
        }
        reported_ = true;
        QMetaObject::invokeMethod(window, &FirstFrameReport::ReportAndQuit, Qt::QueuedConnection);
    }

  private:
    static void ReportAndQuit() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::fprintf(stderr, "first-paint %lld\n",
                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        QCoreApplication::quit();
    }

    bool reported_ = false;
};
