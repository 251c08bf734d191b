/*
 * Times floodFill2::fill from the centre of an all-white square, where the colour test accepts
 * every cell, with buffers that are allocated before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/math/color.h"
#include "quern/core/bits.h"
#include "quern/core/flood_fill2.h"

namespace quern {
namespace {

using engine::Color32;

/// Accepts colours near the tapped one, as a paint bucket does.
struct nearColor final : iEvaluator<Color32> {
    bool evaluate(const Color32& c) const override {
        // The three differences share one tolerance and alpha is ignored: against white, 245 in
        // each channel sums to 30 and passes, 244 sums to 33 and fails.
        return std::abs(c.r - tapped.r) + std::abs(c.g - tapped.g) + std::abs(c.b - tapped.b) <= tolerance;
    }

    Color32 tapped = Color32::white();
    int tolerance = 30;
};

void floodFillOpenGrid(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<Color32> pixels(side * side, Color32::white());
    std::vector<int> bits = bitArray32::allocateArray(side * side, 1);
    array<int> stack;
    array<horizontalLine2> runs;
    nearColor evaluator;
    benchmark::DoNotOptimize(evaluator);

    for (auto _ : state) {
        // Bits and runs outlive an iteration, so both are reset here, within the measured time.
        std::ranges::fill(bits, 0);
        runs.count = 0;
        point2 min, max;
        const int filled = floodFill2::fill({side / 2, side / 2}, point2::zero, {side, side}, side, side, pixels, bits,
                                            stack, evaluator, runs, min, max);
        if (filled != side * side) state.SkipWithError("The fill missed some cells");
    }
    // N is the number of cells, not the side: a side of 256 gives 65,536.
    state.SetComplexityN(side * side);
}

BENCHMARK(floodFillOpenGrid)
    ->RangeMultiplier(2)
    ->Range(256, 2048)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
}  // namespace quern
