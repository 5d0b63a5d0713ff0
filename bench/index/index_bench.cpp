// What the index dialog does at every size change, on an image in a real font, with every book
// expanded: save the shown runs, lay the whole index out again, restore them and paint the list.
// The benchmark's time is all of that; the counters give the layout and the paint apart, and
// QTextLayout breaking the same records at the same width in the same fonts in the same
// iterations, with the ratio of its time to the layout's.
#include "archive/archive.h"
#include "archive/markup.h"
#include "bench/support/qt_line_count.h"
#include "bench/support/seconds.h"
#include "index/index_layout.h"
#include "index/index_paint.h"
#include "platform/drawing/surface.h"
#include "platform/drawing/surface_backend.h"
#include "platform/system/allocation.h"

#include <QFont>
#include <QImage>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct QtRecord {
    QString text;
    QFont font;
};

std::vector<QtRecord> RecordsForQt(const BYTE* index) {
    std::vector<QtRecord> records;
    IndexRecord record{};
    for (std::size_t offset = 0; ReadIndexRecord(index, offset, &record);
         offset = NextIndexRecordOffset(record)) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(StyledSize(record.style & StyleFontKeyMask, 16));
        font.setWeight((record.style & StyleBold) ? QFont::Bold : QFont::Normal);
        records.push_back(
            {QString::fromLatin1(reinterpret_cast<const char*>(record.text), record.length), font});
    }
    return records;
}

int LayOutWithQt(const std::vector<QtRecord>& records, int width) {
    int lines = 0;
    for (const QtRecord& record : records) {
        lines += QtLineCount(record.text, record.font, width);
    }
    return lines;
}

void ExpandEveryBook(IndexView* view) {
    for (IndexLine* line = view->Lines; line->Style != 0; ++line) {
        if ((line->Id & IndexGroupHeader) && IsShown(*line) && !(line->Style & IndexExpanded)) {
            ToggleGroup(view, line);
        }
    }
}

int Resize(IndexView* view, int width, int height) {
    SavedRun* saved = SaveShownRuns(view);
    ResizeIndexView(view, width, height);
    RestoreShownRuns(view, saved);
    FreeMemory(saved);
    return view->ShownCount;
}

int Paint(IndexView* view) {
    PaintIndex(view, true);
    return view->LinesDrawn;
}

void ResizeAgainstQTextLayout(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    QImage image(width, 800, QImage::Format_RGB32);
    HDC surface = CreateSurfaceOnImage(&image);
    RECT area{0, 0, width, 800};
    FontChoice font{u"DejaVu Sans", 16, 97};
    IndexView* view = CreateIndexView(surface, &area, font, 100);
    LayoutIndex(view, LoadArticle(IndexArticleNumber));
    ExpandEveryBook(view);
    const std::vector<QtRecord> records = RecordsForQt(view->Text);

    double ours = 0;
    double theirs = 0;
    double painting = 0;
    for (auto _ : state) {
        const double layout =
            SecondsOf([&] { benchmark::DoNotOptimize(Resize(view, width, 800)); });
        const double paint = SecondsOf([&] { benchmark::DoNotOptimize(Paint(view)); });
        theirs += SecondsOf([&] { benchmark::DoNotOptimize(LayOutWithQt(records, width)); });
        ours += layout;
        painting += paint;
        state.SetIterationTime(layout + paint); // the benchmark's time is the whole size change
    }
    const double passes = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / passes * 1e6;
    state.counters["qtextlayout_us"] = theirs / passes * 1e6;
    state.counters["times_faster"] = theirs / ours;
    state.counters["paint_us"] = painting / passes * 1e6;
    state.counters["lines"] = view->LineCount;
    DestroyIndexView(view);
    DeleteDC(surface);
}
BENCHMARK(ResizeAgainstQTextLayout)
    ->Arg(120)
    ->Arg(400)
    ->Arg(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
