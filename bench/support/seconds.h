// Wall time of the work a benchmark compares against its reference, taken beside Google
// Benchmark's own clock so that both sides are measured alike and their ratio means something.
#pragma once

#include <chrono>

// One call of `work`.
double SecondsOf(auto&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The mean of 200 calls of `run`, enough to smooth out a single slow one.
double SecondsPerRun(auto&& run) {
    constexpr int Runs = 200;
    const double all = SecondsOf([&] {
        for (int i = 0; i < Runs; ++i) {
            run();
        }
    });
    return all / Runs;
}
