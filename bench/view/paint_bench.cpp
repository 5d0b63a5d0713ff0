// Painting one full screen of the longest article, erasing first, as after going to an article.
#include "bench_articles.h"
#include "view/paint.h"

#include <benchmark/benchmark.h>

namespace {

void PaintFullScreen(benchmark::State& state) {
    ImageView target(1600, 1000);
    LayoutArticle(target.view, LongestArticle(), false);
    for (auto _ : state) {
        PaintView(target.view, 1);
        benchmark::DoNotOptimize(target.view->RowsDrawn);
    }
    state.counters["rows"] = target.view->RowsDrawn;
}
BENCHMARK(PaintFullScreen)->Unit(benchmark::kMicrosecond);

} // namespace
