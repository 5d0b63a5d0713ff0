// The main window showing the longest article. Each benchmark times a whole frame: the window
// procedure's work for one message, Qt's paint of the window that follows and its flush to the
// screen (a real X server's under bench/run-report, the offscreen platform's otherwise), and
// reports it as a share of a 16 ms frame ("of_frame"; 1.0 would fill the frame).
#include "archive/archive.h"
#include "bench/support/longest_article_window.h"
#include "bench/support/seconds.h"
#include "platform/qt/windows/window_lookup.h"
#include "platform/qt/windows/window_object.h"
#include "platform/system/allocation.h"
#include "platform/windows/virtual_keys.h"
#include "platform/windows/window.h"
#include "shell/main_window.h"
#include "state/app_settings.h"
#include "view/reader_view.h"
#include "view/window_paint.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr double FrameSeconds = 0.016;

// The frames Qt has been asked for, each painted and flushed to the screen.
void PaintAskedFor() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Times the frames; one after which drawing still waits was not timed whole.
template <typename Frame> void TimeAgainstFrame(benchmark::State& state, HWND window, Frame frame) {
    double seconds = 0;
    for (auto _ : state) {
        seconds += SecondsOf(frame);
        if (!window->waitingDrawings.empty()) {
            state.SkipWithError("drawing still waiting after the frame");
            break;
        }
    }
    state.counters["of_frame"] =
        benchmark::Counter(seconds / FrameSeconds / static_cast<double>(state.iterations()));
}

// The window resized between two widths, so that every size lays the article out again (WM_SIZE),
// and the whole window painted anew and flushed.
void Resize(benchmark::State& state) {
    HWND window = LongestArticleWindow();
    QWidget* frame = WidgetForWindow(window);
    PaintAskedFor();
    bool wide = false;
    int paints = 0;
    TimeAgainstFrame(state, window, [&] {
        wide = !wide;
        frame->resize(wide ? 1000 : 740, 800);
        frame->repaint();
        paints += AppSettings.View->RowsDrawn > 0;
    });
    state.counters["rows"] = AppSettings.View->TotalRows;
    state.counters["painted"] = paints / static_cast<double>(state.iterations());
}
BENCHMARK(Resize)->Unit(benchmark::kMicrosecond);

// Page Down from the top: the move, its erase and paint, the scroll bar, and the frame Qt paints
// and flushes for it.
void PageDown(benchmark::State& state) {
    HWND window = LongestArticleWindow();
    WidgetForWindow(window)->resize(1000, 800);
    RepaintNow(window, PaintAfresh); // so that the view knows how many rows a page holds
    PaintAskedFor();
    TimeAgainstFrame(state, window, [&] {
        AppSettings.View->ScrollPos = 0;
        MainWindowProc(window, WM_KEYDOWN, VK_NEXT, 0);
        PaintAskedFor();
    });
    state.counters["rows_drawn"] = AppSettings.View->RowsDrawn;
    state.counters["moved_to"] = AppSettings.View->ScrollPos;
}
BENCHMARK(PageDown)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir settings; // the window's shutdown is never reached, but nothing is left behind
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
