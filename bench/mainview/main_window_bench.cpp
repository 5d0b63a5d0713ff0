// The main window on the offscreen platform showing the longest article, driven through its
// window procedure. Each benchmark times the procedure's work for one message and reports it as
// a share of a 16 ms frame ("of_frame"; 1.0 would fill the frame).
#include "archive/archive.h"
#include "bench/support/article_length.h"
#include "bench/support/seconds.h"
#include "platform/allocation.h"
#include "platform/virtual_keys.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "state/app_settings.h"
#include "view/reader_view.h"
#include "view/window_paint.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr double FrameSeconds = 0.016;

WORD LongestArticle() {
    WORD longest = 1;
    std::size_t longestLength = 0;
    for (WORD number = 1; number <= 60; ++number) {
        ArticleText* text = LoadArticle(number);
        if (text && ArticleLength(text) > longestLength) {
            longest = number;
            longestLength = ArticleLength(text);
        }
        FreeMemory(text);
    }
    return longest;
}

HWND MainWindow() {
    static HWND window = [] {
        std::memset(&AppSettings, 0, sizeof AppSettings);
        AppSettings.Flags = DefaultSettingsFlags;
        AppSettings.SurroundingGutter = 10;
        AppSettings.Lesson = LongestArticle();
        RegisterMainClass(nullptr, u"Lumera");
        HWND made = CreateWindowExW(WS_EX_WINDOWEDGE, u"Lumera", u"Lumera",
                                    WS_SYSMENU | WS_THICKFRAME | WS_VSCROLL, 0, 0, 1000, 800,
                                    nullptr, nullptr, nullptr, nullptr);
        ShowWindow(made, SW_SHOWNORMAL);
        return made;
    }();
    return window;
}

template <typename Work> void TimeAgainstFrame(benchmark::State& state, Work work) {
    double seconds = 0;
    for (auto _ : state) {
        seconds += SecondsOf(work);
    }
    state.counters["of_frame"] =
        benchmark::Counter(seconds / FrameSeconds / static_cast<double>(state.iterations()));
}

// A size message alternating between two widths, so that every one lays the article out again,
// followed by the paint it causes.
void Resize(benchmark::State& state) {
    HWND window = MainWindow();
    bool wide = false;
    TimeAgainstFrame(state, [&] {
        wide = !wide;
        MainWindowProc(window, WM_SIZE, 0, MAKELPARAM(wide ? 980 : 720, 700));
        PaintWindow(nullptr, window, PaintAfresh);
    });
    state.counters["rows"] = AppSettings.View->TotalRows;
}
BENCHMARK(Resize)->Unit(benchmark::kMicrosecond);

// Page Down from the top: the move, its erase and paint, and the scroll bar.
void PageDown(benchmark::State& state) {
    HWND window = MainWindow();
    MainWindowProc(window, WM_SIZE, 0, MAKELPARAM(980, 700));
    TimeAgainstFrame(state, [&] {
        AppSettings.View->ScrollPos = 0;
        MainWindowProc(window, WM_KEYDOWN, VK_NEXT, 0);
    });
    state.counters["rows_drawn"] = AppSettings.View->RowsDrawn;
}
BENCHMARK(PageDown)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings; // the window's shutdown is never reached, but nothing is left behind
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
