// Draw speed in nanoseconds per draw: the series loop, the same draws one
// DrawNumbers at a time, the floor of merely producing the bounded values a
// draw consumes one Below() at a time, and the obvious reference.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/draw_stream.h"
#include "engine/implementations.h"
#include "engine/run_draws.h"
#include "engine/value_producers.h"
#include "logic/draw.h"
#include "logic/evaluation.h"
#include "logic/random.h"
#include "support/engine/engine_parts.h"
#include "support/logic/below.h"

namespace {

constexpr std::int32_t kDraws = 10'000'000;
constexpr quorx::TTip kTip = {3, 11, 19, 27, 35, 43};

// 49/49 + 49/48 + ... + 49/43: the values one draw takes on average.
constexpr double kValuesPerDraw =
    1.0 + 49.0 / 48 + 49.0 / 47 + 49.0 / 46 + 49.0 / 45 + 49.0 / 44 + 49.0 / 43;

void BM_RunDraws(benchmark::State& state) {
    quorx::TRandom random(20261215);
    for (auto _ : state) {
        const quorx::TRunResult result =
            quorx::engine::RunDraws(random, kTip, kDraws, std::nullopt);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_RunDraws)->Unit(benchmark::kMillisecond);

// The same draws and counts with each implementation the processor runs,
// and last with the reference kernels on the portable producer: what the
// portable implementation would take with kernels instead of the exact
// loop alone. BM_RunDraws runs the last implementation, the fastest.
std::vector<quorx::engine::TImplementation> BenchedImplementations() {
    const auto available = quorx::engine::AvailableImplementations();
    std::vector<quorx::engine::TImplementation> implementations(available.begin(), available.end());
    implementations.push_back({"reference", &quorx::test::ReferenceDrawKernels(),
                               &quorx::engine::PortableValueProducer()});
    return implementations;
}

void BM_RunDraws_Implementations(benchmark::State& state) {
    const quorx::engine::TImplementation implementation =
        BenchedImplementations()[static_cast<std::size_t>(state.range(0))];
    quorx::TRandom generator(20261215);
    const std::uint64_t tipBits = quorx::TipMarks(kTip).Bits();
    for (auto _ : state) {
        std::array<std::uint32_t, quorx::kHitClassOfCode.size()> perCode{};
        // The count goes through the stream by value, as the series loop's
        // does, so that it stays in a register.
        struct TCount {
            std::int32_t made;
        };
        quorx::engine::TDrawStream stream(generator, tipBits, implementation);
        stream.DrawWith(TCount{0}, [&perCode](TCount& count, int code) {
            ++perCode[static_cast<std::size_t>(code)];
            return ++count.made < kDraws;
        });
        benchmark::DoNotOptimize(perCode);
    }
    state.SetLabel(
        std::string(implementation.kernels != nullptr ? implementation.kernels->name : "exact") +
        "/" + implementation.producer->name);
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_RunDraws_Implementations)
    ->DenseRange(0, static_cast<int>(BenchedImplementations().size()) - 1)
    ->Unit(benchmark::kMillisecond);

// The batched source alone, each producer the processor has: the
// generator's outputs made 256 at a time, as the series loop makes them,
// and turned into values 1 to 49. Reported in values per nanosecond and in
// nanoseconds per 7.47 values (one draw's worth), to set beside the floor.
void BM_BatchedValues(benchmark::State& state) {
    const quorx::engine::TValueProducer& producer =
        *quorx::test::TestedValueProducers()[static_cast<std::size_t>(state.range(0))];
    constexpr int kOutputs = 256;
    std::vector<std::uint64_t> outputs(kOutputs);
    std::vector<std::uint8_t> values(8 * kOutputs);
    std::vector<std::uint32_t> rejected(2 * kOutputs);
    std::uint64_t position = 20261215;
    std::int64_t made = 0;
    for (auto _ : state) {
        for (int batch = 0; batch < 4096; ++batch) {
            for (std::size_t i = 0; i < outputs.size(); ++i) {
                outputs[i] = quorx::TRandom::Mix(position + (i + 1) * quorx::TRandom::kIncrement);
            }
            position += kOutputs * quorx::TRandom::kIncrement;
            const int rejections =
                producer.Produce(outputs.data(), kOutputs, 1, values.data(), rejected.data());
            made += 4 * (2 * kOutputs - rejections);
            benchmark::DoNotOptimize(values.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetLabel(producer.name);
    state.counters["values_per_ns"] =
        benchmark::Counter(static_cast<double>(made) * 1e-9, benchmark::Counter::kIsRate);
    // Inverted rate of draws' worth per nanosecond: nanoseconds per draw.
    state.counters["ns_per_draw"] =
        benchmark::Counter(static_cast<double>(made) / kValuesPerDraw * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BatchedValues)
    ->DenseRange(0, static_cast<int>(quorx::test::TestedValueProducers().size()) - 1)
    ->Unit(benchmark::kMillisecond);

// The same draws and counts made plainly, DrawNumbers and EvaluateDraw one
// draw at a time on the same generator: what the series loop's batches save.
void BM_DrawNumbers(benchmark::State& state) {
    quorx::TRandom random(20261215);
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

// The generator's values taken one at a time through Below(): the floor
// for any loop that draws value by value.
void BM_Floor_Random49(benchmark::State& state) {
    quorx::TRandom generator(20261215);
    const auto values = static_cast<std::int64_t>(kValuesPerDraw * kDraws);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SumOfValues(generator, values));
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
}
BENCHMARK(BM_Floor_Random49)->Unit(benchmark::kMillisecond);

// The way one would write it first: Mersenne Twister, a distribution
// object, a byte per number and a 49-step comparison.
void BM_Reference_Mt19937(benchmark::State& state) {
    std::mt19937 engine(20261215);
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
