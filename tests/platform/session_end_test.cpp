// A termination signal ends the program even when its event loop never runs again: the second
// signal at once, the first after a bounded wait.
#include "platform/qt/windows/window_object.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

[[noreturn]] void StayBusy() {
    for (volatile bool busy = true; busy;) {
    }
    std::abort();
}

TEST(SessionEnd, SignalsEndABusyProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        EXPECT_EXIT(
            {
                StartWatchingForSessionEnd();
                std::raise(signal);
                std::raise(signal);
                StayBusy();
            },
            testing::KilledBySignal(signal), "")
            << "a second signal";
    }
    EXPECT_EXIT(
        {
            StartWatchingForSessionEnd();
            std::raise(SIGTERM);
            StayBusy();
        },
        testing::KilledBySignal(SIGTERM), "")
        << "one signal and a busy loop";
}

} // namespace
