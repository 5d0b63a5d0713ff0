// Expanding the packed resources, against a plain copy of the expanded bytes; and the compressed
// size of the optimal parse against the greedy encoder.
#include "archive/archive.h"
#include "bench/support/seconds.h"
#include "platform/system/allocation.h"
#include "platform/system/resource_table.h"
#include "tools/palmdoc_encoder.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// One packed resource's block with the two lengths ExpandBlock needs. The pointer leads into the
// program's own resource data, so a Block owns nothing and copying it is cheap.
struct Block {
    const BYTE* compressed;
    WORD compressedLength;
    WORD expandedLength;
};

std::vector<Block> PackedBlocks() {
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < ProgramResources.count; ++i) {
        const BYTE* data = ProgramResources.entries[i].data;
        // The block follows a ten-byte header whose bytes 6 to 9 hold the two lengths, high byte
        // first: 0x12 and 0x34 give 0x1234.
        blocks.push_back({data + 10, static_cast<WORD>(data[6] << 8 | data[7]),
                          static_cast<WORD>(data[8] << 8 | data[9])});
    }
    return blocks;
}

std::size_t ExpandedTotal(const std::vector<Block>& blocks) {
    std::size_t total = 0;
    for (const Block& block : blocks) {
        total += block.expandedLength;
    }
    return total;
}

// Each buffer is allocated and freed within the pass, so the measured time includes both, as it
// does in CopyAll.
void ExpandAll(const std::vector<Block>& blocks) {
    for (const Block& block : blocks) {
        BYTE* text = ExpandBlock(block.compressed, block.compressedLength, block.expandedLength);
        // Keeps the compiler from dropping the expansion because its result is not used.
        benchmark::DoNotOptimize(text);
        FreeMemory(text);
    }
}

// The expanded bytes of every packed resource, as the program sees them.
std::vector<std::vector<BYTE>> ExpandedResources() {
    std::vector<std::vector<BYTE>> all;
    for (const Block& block : PackedBlocks()) {
        BYTE* text = ExpandBlock(block.compressed, block.compressedLength, block.expandedLength);
        // Copies the expanded bytes alone, without the two zeros ExpandBlock puts after them.
        all.emplace_back(text, text + block.expandedLength);
        FreeMemory(text);
    }
    return all;
}

// The baseline: the same buffers allocated and filled with a plain copy of the same bytes.
void CopyAll(const std::vector<std::vector<BYTE>>& texts) {
    for (const std::vector<BYTE>& bytes : texts) {
        // Two bytes more than the text, the same size ExpandBlock asks for, so that allocation
        // costs both sides alike.
        auto* text = static_cast<BYTE*>(AllocMemory(bytes.size() + 2));
        std::memcpy(text, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(text);
        FreeMemory(text);
    }
}

void BM_ExpandEveryResource(benchmark::State& state) {
    const std::vector<Block> blocks = PackedBlocks();
    const std::size_t total = ExpandedTotal(blocks);
    // Prepared before the timed loop, so that the copies do not count towards the expansion's
    // time.
    const std::vector<std::vector<BYTE>> texts = ExpandedResources();
    for (auto _ : state) {
        ExpandAll(blocks);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * total));
    // Both measured here, one after the other, so that the ratio compares like with like.
    const double expand = SecondsPerRun([&] { ExpandAll(blocks); });
    const double copy = SecondsPerRun([&] { CopyAll(texts); });
    state.counters["resources"] = static_cast<double>(blocks.size());
    // Megabytes of a million bytes, counted on the expanded side: 500,000 bytes in 0.001 seconds
    // give 500.
    state.counters["MB/s"] = static_cast<double>(total) / expand / 1e6;
    state.counters["copy MB/s"] = static_cast<double>(total) / copy / 1e6;
    // A value of 3 means that expanding takes three times as long as allocating and copying the
    // same bytes.
    state.counters["time / copy time"] = expand / copy;
}
BENCHMARK(BM_ExpandEveryResource)->Unit(benchmark::kMicrosecond);

// The encoder is a template argument, so both encoders are summed by the same loop.
template <std::vector<BYTE> (*Encode)(const BYTE*, std::size_t)>
std::size_t EncodedTotal(const std::vector<std::vector<BYTE>>& all) {
    std::size_t total = 0;
    for (const std::vector<BYTE>& bytes : all) {
        total += Encode(bytes.data(), bytes.size()).size();
    }
    return total;
}

void BM_OptimalAgainstGreedy(benchmark::State& state) {
    const std::vector<std::vector<BYTE>> all = ExpandedResources();
    std::size_t optimal = 0;
    for (auto _ : state) {
        // Each pass encodes the same bytes; the total of the last one is kept for the counters
        // below.
        optimal = EncodedTotal<EncodeOptimal>(all);
    }
    std::size_t expanded = 0;
    for (const std::vector<BYTE>& bytes : all) {
        expanded += bytes.size();
        // Compared block by block, because the totals could hide a loss: one block 5 bytes larger
        // and another 10 smaller would still look like a gain. This runs outside the timed loop.
        if (EncodeOptimal(bytes.data(), bytes.size()).size() >
            EncodeGreedy(bytes.data(), bytes.size()).size()) {
            state.SkipWithError("the optimal parse is larger than the greedy one");
        }
    }
    const std::size_t greedy = EncodedTotal<EncodeGreedy>(all);
    state.counters["expanded bytes"] = static_cast<double>(expanded);
    state.counters["optimal bytes"] = static_cast<double>(optimal);
    state.counters["greedy bytes"] = static_cast<double>(greedy);
    // Below 1 the optimal parse saves space: 900 bytes against 1000 give 0.9.
    state.counters["optimal / greedy"] = static_cast<double>(optimal) / static_cast<double>(greedy);
}
BENCHMARK(BM_OptimalAgainstGreedy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
