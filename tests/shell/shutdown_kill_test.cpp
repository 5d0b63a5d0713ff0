// The shutdown's writes stopped by kill -9 at any moment leave the settings of one run or of the
// next, never some of each. A child process shuts down run after run, every value of a run
// holding that run's number; the parent kills it and reads what is left. The moments are the
// steps of a write, one after another, then random ones from a fixed seed, so that a failure
// comes back the same way; LUMERA_KILL_TRIALS sets how many random moments (20 by default, a
// brief run).
#include "platform/dialogs/message_box.h"
#include "platform/qt/settings/registry_file.h"
#include "platform/system/allocation.h"
#include "shell/main_window.h"
#include "state/app_settings.h"
#include "state/settings_store.h"
#include "tests/support/test_folders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

void SetRunValues(int run) {
    std::memset(&AppSettings, 0, sizeof AppSettings);
    std::snprintf(AppSettings.SearchString, sizeof AppSettings.SearchString, "%d", run);
    AppSettings.Font.FontSize = run;
    AppSettings.Font.FontAsciiBase = run;
    AppSettings.Flags = static_cast<DWORD>(run);
    AppSettings.Lesson = static_cast<WORD>(run);
    auto* bookmarks = static_cast<WORD*>(AllocMemory(2 * sizeof(WORD)));
    bookmarks[0] = static_cast<WORD>(run);
    bookmarks[1] = 0;
    AppSettings.Bookmarks = bookmarks;
    AppSettings.BookmarkCount = 1;
}

void ShutDownAsRun(int run) {
    SetRunValues(run);
    SaveAndQuit();
}

// In the child: one shutdown after another, until it is killed.
[[noreturn]] void ShutDownForever(int firstRun) {
    SetMessageBoxTestHook([](const MessageBoxRecord&) { return IDOK; });
    for (int run = firstRun; run < 0xFFFF; ++run) {
        ShutDownAsRun(run);
    }
    _exit(0);
}

// The runs the stored values come from; one when nothing is mixed.
std::set<long> RunsStored() {
    ForgetRegistryFileForTests();
    std::set<long> runs;
    for (const WCHAR* name : {u"FontSize", u"FontAsciiBase", u"Flags", u"Lesson"}) {
        runs.insert(ReadSettingNumber(name, -1));
    }
    char search[34] = {};
    ReadSettingByteText(u"SearchString", search, sizeof search);
    runs.insert(std::strtol(search, nullptr, 10));
    DWORD size = 0;
    BYTE* bookmarks = ReadSettingBlob(u"Bookmarks", nullptr, &size);
    runs.insert(bookmarks && size >= 2 ? bookmarks[0] | bookmarks[1] << 8 : -1);
    FreeMemory(bookmarks);
    return runs;
}

void KillAndWait(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

class ShutdownKill : public testing::Test {
  protected:
    void SetUp() override {
        RemoveStoredSettings();
        ShutDownAsRun(1);
        ASSERT_EQ(RunsStored(), std::set<long>{1});
    }
    void TearDown() override {
        std::memset(&AppSettings, 0, sizeof AppSettings);
        RemoveStoredSettings();
    }
};

TEST_F(ShutdownKill, AtEachStepOfAWrite) {
    for (int step = 1; step <= 6; ++step) {
        pid_t child = fork();
        if (child == 0) {
            static int stopAt;
            static int seen;
            stopAt = step;
            SetRegistryWriteObserverForTests([](RegistryWriteStep) {
                if (++seen == stopAt) {
                    raise(SIGKILL);
                }
            });
            ShutDownForever(2);
        }
        KillAndWait(child);
        EXPECT_EQ(RunsStored().size(), 1u) << "killed at step " << step;
    }
}

TEST_F(ShutdownKill, AtRandomMoments) {
    const char* configured = std::getenv("LUMERA_KILL_TRIALS");
    const int trials = configured ? std::atoi(configured) : 20;
    std::mt19937 moments(14);
    std::uniform_int_distribution<int> microseconds(0, 30000);
    int mixed = 0;
    std::set<long> seen;
    for (int trial = 0; trial < trials; ++trial) {
        pid_t child = fork();
        if (child == 0) {
            ShutDownForever(2);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(moments)));
        KillAndWait(child);
        const std::set<long> runs = RunsStored();
        mixed += runs.size() != 1 ? 1 : 0;
        seen.insert(*runs.begin());
    }
    EXPECT_EQ(mixed, 0) << "of " << trials << " kills";
    std::printf("%d kills, %zu different runs found stored\n", trials, seen.size());
}

} // namespace
