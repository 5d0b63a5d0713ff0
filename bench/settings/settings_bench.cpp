// What the settings cost a run: every read at start-up, then the shutdown's writes, stored
// together, from a settings file seen for the first time. Once with no file, once with a file of
// about 1 MB (the program's own key among ten thousand keys another program keeps there, and a
// long binary value). Goal: the large file costs at most a few milliseconds more.
#include "bench/support/seconds.h"
#include "platform/qt/settings/registry_file.h"
#include "shell/index_bitmaps.h"
#include "shell/settings.h"
#include "state/app_settings.h"
#include "state/bookmark_list.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>

namespace {

QByteArray LargeSettingsFile() {
    QByteArray text = "Windows Registry Editor Version 5.00\n\n"
                      "[HKEY_CURRENT_USER\\Software\\Brannick\\Lumera]\n"
                      "\"Lesson\"=dword:0000000c\n\"Flags\"=dword:d1140044\n"
                      "\"FontName\"=\"DejaVu Serif\"\n\"Bookmarks\"=hex:03,00,07,00,00,00\n";
    for (int key = 0; text.size() < 900 * 1024; ++key) {
        text += "\n[HKEY_CURRENT_USER\\Software\\Other\\Program\\Part " + QByteArray::number(key) +
                "]\n\"Name\"=\"value number " + QByteArray::number(key) +
                "\"\n\"Count\"=dword:" + QByteArray::number(key, 16).rightJustified(8, '0') + "\n";
    }
    text += "\n[HKEY_CURRENT_USER\\Software\\Other\\Blob]\n\"Data\"=hex:";
    for (int i = 0; i < 30000; ++i) {
        text += (i % 25 == 24) ? "5a,\\\n  " : "5a,";
    }
    text += "5a\n";
    return text;
}

void StartAndQuit() {
    ForgetRegistryFileForTests(); // as a new process finds it
    std::memset(&AppSettings, 0, sizeof AppSettings);
    LoadSettings();
    BeginSavingSettings();
    SaveSettings();
    SaveBookmarks();
    EndSavingSettings(false);
    FreeBookmarks();
    DeleteIndexBitmaps();
}

// state.range(0): 0 with no settings file, 1 with the large one.
void BM_SettingsOfARun(benchmark::State& state) {
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    auto store = [&](bool large) {
        QDir(folder.path() + QStringLiteral("/lumera")).removeRecursively();
        if (large) {
            QDir().mkpath(folder.path() + QStringLiteral("/lumera"));
            QFile file(folder.path() + QStringLiteral("/lumera/user.reg"));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(LargeSettingsFile());
            }
        }
    };
    store(state.range(0) != 0);
    for (auto _ : state) {
        StartAndQuit();
    }
    auto perRun = [] {
        constexpr int Runs = 10;
        return SecondsOf([] {
                   for (int i = 0; i < Runs; ++i) {
                       StartAndQuit();
                   }
               }) /
               Runs;
    };
    store(false);
    const double none = perRun();
    store(true);
    const double large = perRun();
    state.counters["no file ms"] = none * 1e3;
    state.counters["1 MB ms"] = large * 1e3;
    state.counters["1 MB extra ms"] = (large - none) * 1e3;
}
BENCHMARK(BM_SettingsOfARun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
