#include "engine/run_draws.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/outcomes.h"
#include "logic/draw.h"
#include "logic/evaluation.h"
#include "logic/random.h"
#include "logic/series.h"
#include "logic/tip.h"
#include "series_expectations.h"
#include "support/engine/series_model.h"
#include "support/engine/series_outcomes.h"

namespace quorx::engine {
namespace {

constexpr TTip kTip = {3, 11, 19, 27, 35, 43};

// What the generator has been through before the series: nothing, a value
// of a tip or single draw (three of its half left, and a pending half), or
// a half alone (a pending half).
enum class TStart { kFresh, kAfterAValue, kAfterAHalf };

std::string StartName(TStart start) {
    switch (start) {
        case TStart::kFresh:
            return "Fresh";
        case TStart::kAfterAValue:
            return "AfterAValue";
        case TStart::kAfterAHalf:
            return "AfterAHalf";
    }
    return {};
}

TRandom Started(std::uint64_t seed, TStart start) {
    TRandom random(seed);
    if (start == TStart::kAfterAValue) {
        random.NextValue();
    } else if (start == TStart::kAfterAHalf) {
        random.NextHalf();
    }
    return random;
}

using test::ExpectSameRun;
using test::ExpectSeriesAsModelled;

using TSeriesParam = std::tuple<std::uint64_t, std::int32_t, TStart>;

class SeriesMatchesModel : public ::testing::TestWithParam<TSeriesParam> {};

// Seed 1686 has its first output rejected by the pair rule; every series
// of a few hundred draws meets pairs in marked blocks, and of an odd
// count, the second of a pair left over.
TEST_P(SeriesMatchesModel, WithoutTarget) {
    const auto [seed, n, start] = GetParam();
    ExpectSeriesAsModelled(Started(seed, start), kTip, static_cast<std::uint32_t>(n),
                           ProgressStep(n), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Counts, SeriesMatchesModel,
                         ::testing::Combine(::testing::Values(1U, 1686U, 20261215U),
                                            ::testing::Values(2, 3, 99, 100, 101, 1000, 65536),
                                            ::testing::Values(TStart::kFresh, TStart::kAfterAValue,
                                                              TStart::kAfterAHalf)),
                         [](const auto& param) {
                             return "Seed" + std::to_string(std::get<0>(param.param)) + "_Draws" +
                                    std::to_string(std::get<1>(param.param)) + "_" +
                                    StartName(std::get<2>(param.param));
                         });

TEST(Series, AMillionDrawsMatchTheModel) {
    ExpectSeriesAsModelled(TRandom(77), {2, 13, 24, 31, 38, 49}, 1'000'000, ProgressStep(1'000'000),
                           std::nullopt);
}

using TTargetParam = std::tuple<std::uint64_t, THitClass, std::int32_t>;

class SeriesWithTarget : public ::testing::TestWithParam<TTargetParam> {};

// The draw count only sets the progress step; with a count of 1 the
// positions pass 100 from the second draw on.
TEST_P(SeriesWithTarget, StopsAtTheFirstDrawOfTheTargetClassAsModelled) {
    const auto [seed, target, n] = GetParam();
    ExpectSeriesAsModelled(Started(seed, TStart::kAfterAValue), kTip, kTargetDrawLimit,
                           ProgressStep(n), target);
}

INSTANTIATE_TEST_SUITE_P(Targets, SeriesWithTarget,
                         ::testing::Combine(::testing::Values(5U, 6U, 7U),
                                            ::testing::Values(THitClass{3}, THitClass{4},
                                                              THitClass{7}, THitClass{8}),
                                            ::testing::Values(1, 1000)),
                         [](const auto& param) {
                             return "Seed" + std::to_string(std::get<0>(param.param)) + "_Class" +
                                    std::to_string(std::get<1>(param.param)) + "_Count" +
                                    std::to_string(std::get<2>(param.param));
                         });

// The window's call: without progress a series is the same.
TEST(Series, WithoutProgressTheSame) {
    for (const TStopTarget target : {TStopTarget{}, TStopTarget{THitClass{4}}}) {
        TRandom random = Started(9, TStart::kAfterAValue);
        TRandom withProgress = random;
        const TRunResult run = RunDraws(random, kTip, 5000, target);
        const TRunResult shown = RunDraws(withProgress, kTip, 5000, target, [](int) {});
        ExpectSameRun(run, shown);
        EXPECT_EQ(random, withProgress);
    }
}

// A single draw is the draw rule, value by value, whose values a series
// leaves where they are; one sequence runs through all of them.
TEST(Series, SingleDrawsAndSeriesContinueOneSequence) {
    TRandom random(31);
    TRandom model(31);
    std::vector<int> positions;
    for (int round = 0; round < 3; ++round) {
        const TRunResult single =
            RunDraws(random, kTip, 1, std::nullopt, [&](int p) { positions.push_back(p); });
        const TDraw expected = DrawNumbers(model);
        EXPECT_EQ(single.lastDraw, expected);
        EXPECT_EQ(single.lastEvaluation, EvaluateDraw(TipMarks(kTip), expected));
        EXPECT_EQ(single.drawsPerformed, 1U);
        EXPECT_EQ(positions, std::vector<int>{100});
        positions.clear();

        const test::TModelSeries series =
            test::ModelSeries(model, kTip, 301, ProgressStep(301), std::nullopt);
        ExpectSameRun(RunDraws(random, kTip, 301, std::nullopt), series.result);
        model = series.after;
        EXPECT_EQ(random, model);
    }
}

TEST(Series, ZeroLimitMakesNoDrawAndUsesNoHalf) {
    TRandom random = Started(5, TStart::kAfterAValue);
    const TRandom start = random;
    int progressCalls = 0;
    const TRunResult r = RunLimitedDraws(random, kTip, 0, ProgressStep(1), std::nullopt,
                                         [&](int) { ++progressCalls; });
    EXPECT_EQ(r.drawsPerformed, 0U);
    EXPECT_EQ(r.counters, THitCounters{});
    EXPECT_EQ(progressCalls, 0);
    EXPECT_EQ(random, start);
}

TEST(Series, TargetNotReachedEndsAtTheLimitWithZeroCount) {
    TRandom random(3);
    const TRunResult r =
        RunLimitedDraws(random, kTip, 2000, ProgressStep(1), THitClass{6}, [](int) {});
    EXPECT_EQ(r.drawsPerformed, 2000U);
    EXPECT_EQ(r.counters[6], 0U);
}

// Seed 3's first outcome is of class 3, seed 50's second: the series
// stops after it, with the one output it took; the second of seed 3's pair
// is not drawn, and the next taker starts at the next output.
TEST(Series, TargetInTheFirstPairEndsThere) {
    for (const auto& [seed, draws] : {std::pair{3U, 1U}, std::pair{50U, 2U}}) {
        TRandom random(seed);
        TRandom model(seed);
        test::TSeriesOutcomes outcomes;
        for (std::uint32_t i = 0; i < draws; ++i) {
            EXPECT_EQ(HitClassOf(outcomes.Next(model)) == 3, i + 1 == draws) << seed;
        }
        const TRunResult r = RunDraws(random, kTip, 1000, THitClass{3});
        EXPECT_EQ(r.drawsPerformed, draws) << seed;
        EXPECT_EQ(r.counters[3], 1U) << seed;
        EXPECT_EQ(r.lastEvaluation.hits, 3) << seed;
        EXPECT_FALSE(r.lastEvaluation.supplementaryHit) << seed;
        EXPECT_EQ(random, model) << seed;
    }
}

// The positions a bar sees: rising to exactly 100 at the last draw, each once.
class ProgressReaches100 : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(ProgressReaches100, AtTheLastDraw) {
    const std::int32_t n = GetParam();
    std::vector<int> positions;
    TRandom random(1);
    RunDraws(random, kTip, n, std::nullopt, [&](int p) { positions.push_back(p); });
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back(), 100);
    EXPECT_TRUE(std::adjacent_find(positions.begin(), positions.end(),
                                   [](int a, int b) { return a >= b; }) == positions.end());
    // From 100 / n on, every position to 100 once when a draw moves the sum
    // by at most one.
    if (n >= 100) {
        EXPECT_EQ(positions.size(), 101U - static_cast<std::size_t>(positions.front()));
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ProgressReaches100,
                         ::testing::Values(1, 2, 3, 6, 7, 49, 99, 100, 101, 333, 997, 1000, 4096,
                                           65537, 999999),
                         [](const auto& param) { return "Draws" + std::to_string(param.param); });

TEST(Series, WithATargetThePositionsPass100) {
    std::vector<int> positions;
    TRandom random(2);
    RunLimitedDraws(random, kTip, 5, ProgressStep(2), THitClass{6},
                    [&](int p) { positions.push_back(p); });
    EXPECT_EQ(positions, (std::vector<int>{50, 100, 150, 200, 250}));
}

}  // namespace
}  // namespace quorx::engine
