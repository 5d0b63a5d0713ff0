// A search that finds nothing: every article expanded afresh and scanned, as the search does,
// against the bare cost of expanding every article. Goal: the scan adds less than the expansion,
// and the whole search stays under 5 ms.
#include "archive/archive.h"
#include "bench/support/seconds.h"
#include "platform/system/allocation.h"
#include "state/app_settings.h"
#include "view/search.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int ArticleCount = 60;

void ExpandEveryArticle() {
    for (int number = 1; number <= ArticleCount; ++number) {
        BYTE* text = LoadArticle(number);
        benchmark::DoNotOptimize(text);
        FreeMemory(text);
    }
}

void SearchEveryArticle() {
    for (int number = 1; number <= ArticleCount; ++number) {
        BYTE* text = LoadArticle(number);
        if (text) {
            benchmark::DoNotOptimize(FindInArticle(text, 0));
        }
        FreeMemory(text);
    }
}

// state.range(0): 1 with Match Case, 0 without (the byte-by-byte comparison without case).
void BM_SearchFindingNothing(benchmark::State& state) {
    // Almost a word, so that the scan gets some way into many candidates before failing.
    std::strcpy(AppSettings.SearchString, "the portion of Zzyzx");
    AppSettings.Flags = state.range(0) ? DWORD{MatchCase} : DWORD{0};
    for (auto _ : state) {
        SearchEveryArticle();
    }
    const double search = SecondsPerRun(SearchEveryArticle);
    const double expand = SecondsPerRun(ExpandEveryArticle);
    state.counters["search ms"] = search * 1e3;
    state.counters["expand ms"] = expand * 1e3;
    state.counters["scan / expand"] = (search - expand) / expand;
}
BENCHMARK(BM_SearchFindingNothing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
