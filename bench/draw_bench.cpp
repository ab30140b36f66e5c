// Draw speed in nanoseconds per draw: series as the window runs them, the
// longest series, the floor of drawing values one at a time, the bare loop
// of one bounded outcome a draw, single draws and the obvious reference.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>

#include "engine/outcome_sampler.h"
#include "engine/outcomes.h"
#include "engine/run_draws.h"
#include "logic/draw.h"
#include "logic/evaluation.h"
#include "logic/random.h"
#include "logic/series.h"
#include "support/logic/below.h"

namespace {

constexpr std::int32_t kSeriesDraws = 100'000'000;
constexpr std::int32_t kDraws = 10'000'000;
constexpr quorx::TTip kTip = {3, 11, 19, 27, 35, 43};
constexpr std::uint64_t kSeed = 20261215;

// 49/49 + 49/48 + ... + 49/43: the values one draw takes on average.
constexpr double kValuesPerDraw =
    1.0 + 49.0 / 48 + 49.0 / 47 + 49.0 / 46 + 49.0 / 45 + 49.0 / 44 + 49.0 / 43;

// Stands in for the window's progress bar: out of line, as a repaint is.
[[gnu::noinline]] void ShowPosition(int position) {
    benchmark::DoNotOptimize(position);
}

// The progress callback as the window passes it (Tform1::runDraws): the
// bar is told only a position that differs from the one it shows.
auto WindowProgress() {
    return [shown = 0](int position) mutable {
        if (position != shown) [[unlikely]] {
            shown = position;
            ShowPosition(position);
        }
    };
}

// Effect: the series of n draws, as the window starts it, once per
// iteration; counts the draws made.
void RunSeries(benchmark::State& state, std::int32_t n, quorx::TStopTarget target) {
    quorx::TRandom random(kSeed);
    std::int64_t draws = 0;
    for (auto _ : state) {
        const quorx::TRunResult result =
            quorx::engine::RunDraws(random, kTip, n, target, WindowProgress());
        benchmark::DoNotOptimize(result);
        draws += result.drawsPerformed;
    }
    state.SetItemsProcessed(draws);
}

// 10^8 draws without a target, with the window's progress.
void BM_Series(benchmark::State& state) {
    RunSeries(state, kSeriesDraws, std::nullopt);
}
BENCHMARK(BM_Series)->Unit(benchmark::kMillisecond);

// The same until the first six: about 14 million draws a run.
void BM_Series_Target6(benchmark::State& state) {
    RunSeries(state, kSeriesDraws, quorx::THitClass{6});
}
BENCHMARK(BM_Series_Target6)->Unit(benchmark::kMillisecond);

// The longest series a user can start, 2,147,483,646 draws with progress:
// the seconds the window is blocked.
void BM_LongestSeries(benchmark::State& state) {
    RunSeries(state, quorx::kMaxDrawCount, std::nullopt);
}
BENCHMARK(BM_LongestSeries)->Unit(benchmark::kSecond)->Iterations(1);

// The bare loop a series is held to: one bounded outcome a draw, taken as
// the series takes them, two from each output the pair rule accepts, from
// the same generator, and its class counted the cheapest plain way: the
// classes 0 to 2 as sums of comparisons, the rest by kind. A function of
// its own, aligned, as the floor's below.
struct TBareCounts {
    std::uint32_t from2 = 0;
    std::uint32_t from1 = 0;
    std::uint32_t from0 = 0;
    std::array<std::uint32_t, quorx::engine::kTargetKinds> targetable{};
};

// 1 when u >= start, else 0, as the sign of start - 1 - u (both lie below
// 2^31): the compiler turns three comparisons of one u into a chain of
// branches, which the likely classes 0 to 2 would mispredict.
constexpr std::uint32_t AtOrAbove(std::uint32_t u, std::uint32_t start) {
    return (start - 1 - u) >> 31;
}

[[gnu::noinline, gnu::aligned(64)]] TBareCounts BareLoop(quorx::TRandom& generator,
                                                         std::int32_t draws) {
    quorx::TRandom local = generator;
    TBareCounts counts;
    const auto count = [&counts](std::uint64_t wide) {
        const auto u = static_cast<std::uint32_t>(wide);
        counts.from2 += AtOrAbove(u, quorx::engine::kClass2Start);
        counts.from1 += AtOrAbove(u, quorx::engine::kClass1Start);
        counts.from0 += AtOrAbove(u, quorx::engine::kClass0Start);
        if (u < quorx::engine::kTargetOutcomes) [[unlikely]] {
            ++counts.targetable[quorx::engine::KindOf(u)];
        }
    };
    for (std::int32_t i = 0; i + 1 < draws;) {
        const auto pair = quorx::engine::kOutcomePairs.Apply(local.Next64());
        if (pair.accepted) {
            count(pair.first);
            count(pair.second);
            i += 2;
        }
    }
    generator = local;
    return counts;
}

void BM_BareLoop(benchmark::State& state) {
    quorx::TRandom generator(kSeed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareLoop(generator, kSeriesDraws));
    }
    state.SetItemsProcessed(state.iterations() * kSeriesDraws);
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond);

// The sum of `values` values taken one at a time through Below(). A
// function of its own, aligned, so that where the loop lies does not depend
// on the code around it: its speed varied by a quarter from build to build.
[[gnu::noinline, gnu::aligned(64)]] std::uint32_t SumOfValues(quorx::TRandom& generator,
                                                              std::int64_t values) {
    // A copy keeps the generator in registers, as it stays when inlined.
    quorx::TRandom local = generator;
    std::uint32_t sink = 0;
    for (std::int64_t i = 0; i < values; ++i) {
        sink += quorx::test::Below(local, 49);
    }
    generator = local;
    return sink;
}

// The generator's values taken one at a time through Below(), 7.47 a draw:
// the floor for any loop that draws value by value.
void BM_Floor_Random49(benchmark::State& state) {
    quorx::TRandom generator(kSeed);
    const auto values = static_cast<std::int64_t>(kValuesPerDraw * kDraws);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SumOfValues(generator, values));
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_Floor_Random49)->Unit(benchmark::kMillisecond);

// Single draws, DrawNumbers and EvaluateDraw one at a time on the same
// generator: the draw rule value by value.
void BM_DrawNumbers(benchmark::State& state) {
    quorx::TRandom random(kSeed);
    const quorx::TNumberMarks tipMarks = quorx::TipMarks(kTip);
    for (auto _ : state) {
        quorx::THitCounters counters{};
        for (std::int32_t d = 0; d < kDraws; ++d) {
            const quorx::TEvaluation e = quorx::EvaluateDraw(tipMarks, quorx::DrawNumbers(random));
            if (e.hitClass) {
                ++counters[*e.hitClass];
            }
        }
        benchmark::DoNotOptimize(counters);
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_DrawNumbers)->Unit(benchmark::kMillisecond);

// The way one would write it first: Mersenne Twister, a distribution
// object, a byte per number and a 49-step comparison.
void BM_Reference_Mt19937(benchmark::State& state) {
    std::mt19937 engine(kSeed);
    std::uniform_int_distribution<int> number(1, 49);
    std::array<std::uint8_t, 50> tipFlags{};
    for (const std::uint8_t n : kTip) {
        tipFlags[n] = 1;
    }
    for (auto _ : state) {
        std::array<std::uint32_t, 10> counters{};
        for (std::int32_t d = 0; d < kDraws; ++d) {
            std::array<std::uint8_t, 50> drawn{};
            int k = 0;
            int supplementary = 0;
            while (supplementary == 0) {
                const int n = number(engine);
                if (drawn[static_cast<std::size_t>(n)] != 0) {
                    continue;
                }
                if (k == 6) {
                    supplementary = n;
                } else {
                    drawn[static_cast<std::size_t>(n)] = 1;
                    ++k;
                }
            }
            int hits = 0;
            for (std::size_t n = 1; n <= 49; ++n) {
                if (drawn[n] != 0 && tipFlags[n] != 0) {
                    ++hits;
                }
            }
            const bool supplementaryHit = tipFlags[static_cast<std::size_t>(supplementary)] != 0;
            if (!supplementaryHit) {
                ++counters[static_cast<std::size_t>(hits)];
            } else if (hits >= 3) {
                ++counters[static_cast<std::size_t>(hits + 4)];
            }
        }
        benchmark::DoNotOptimize(counters);
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_Reference_Mt19937)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
