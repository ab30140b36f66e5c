#include "engine/run_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "logic/draw.h"
#include "logic/evaluation.h"
#include "logic/random.h"
#include "logic/series.h"
#include "logic/tip.h"

namespace quorx::engine {
namespace {

constexpr TTip kTip = {3, 11, 19, 27, 35, 43};

// What a series must give, computed the slow way: DrawNumbers and
// EvaluateDraw, draw by draw.
TRunResult ModelRun(TRandom& random, const TTip& tip, std::uint32_t limit, TStopTarget target) {
    TRunResult result;
    while (result.drawsPerformed < limit) {
        result.lastDraw = DrawNumbers(random);
        result.lastEvaluation = EvaluateDraw(TipMarks(tip), result.lastDraw);
        if (result.lastEvaluation.hitClass) {
            ++result.counters[*result.lastEvaluation.hitClass];
        }
        ++result.drawsPerformed;
        if (target && result.counters[*target] != 0) {
            break;
        }
    }
    return result;
}

void ExpectSameRun(const TRunResult& actual, const TRunResult& expected) {
    EXPECT_EQ(actual.drawsPerformed, expected.drawsPerformed);
    EXPECT_EQ(actual.counters, expected.counters);
    EXPECT_EQ(actual.lastDraw, expected.lastDraw);
    EXPECT_EQ(actual.lastEvaluation, expected.lastEvaluation);
}

// The fast loop must be the draw-by-draw algorithm: same draws, same
// counters, and the generator left exactly where the last draw left it,
// also across batch boundaries, when a random tip left values of a half
// and a pending half, and across a half the batched chain rejects (one in
// 22,500): seeds 44808 and 56254 put one first in the stream, a high half
// and a low half, seed 1102 as half 41.
class RunDrawsMatchesModel
    : public ::testing::TestWithParam<std::tuple<std::uint64_t, std::int32_t, bool>> {};

TEST_P(RunDrawsMatchesModel, DrawForDraw) {
    const auto [seed, n, oddStart] = GetParam();
    TRandom random(seed);
    if (oddStart) {
        random.NextValue();
    }
    TRandom model = random;
    const TRunResult fast = RunDraws(random, kTip, n, std::nullopt);

    ExpectSameRun(fast, ModelRun(model, kTip, static_cast<std::uint32_t>(n), std::nullopt));
    EXPECT_EQ(random, model);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, RunDrawsMatchesModel,
    ::testing::Combine(::testing::Values(4242U, 3957097U, 11672693U, 44808U, 56254U, 1102U),
                       ::testing::Values(1, 2, 7, 250, 274, 275, 1000, 30001), ::testing::Bool()),
    [](const auto& param) {
        return "Seed" + std::to_string(std::get<0>(param.param)) + "_Draws" +
               std::to_string(std::get<1>(param.param)) +
               (std::get<2>(param.param) ? "_Odd" : "_Even");
    });

TEST(RunDraws, ConsecutiveRunsContinueOneSequence) {
    TRandom random(77);
    const TRunResult first = RunDraws(random, kTip, 300, std::nullopt);
    const TRunResult second = RunDraws(random, kTip, 1, std::nullopt);
    TRandom model(77);
    ExpectSameRun(first, ModelRun(model, kTip, 300, std::nullopt));
    ExpectSameRun(second, ModelRun(model, kTip, 1, std::nullopt));
}

class RunDrawsWithTarget : public ::testing::TestWithParam<THitClass> {};

TEST_P(RunDrawsWithTarget, StopsAtTheFirstDrawOfTheTargetClass) {
    const THitClass target = GetParam();
    TRandom random(target * 1000U + 1);
    TRandom model = random;
    // The draw count plays no part with a target.
    const TRunResult fast = RunDraws(random, kTip, 5, target);
    ASSERT_TRUE(fast.lastEvaluation.hitClass);
    EXPECT_EQ(*fast.lastEvaluation.hitClass, target);
    EXPECT_EQ(fast.counters[target], 1U);
    ExpectSameRun(fast, ModelRun(model, kTip, kTargetDrawLimit, target));
}

INSTANTIATE_TEST_SUITE_P(Classes, RunDrawsWithTarget, ::testing::Values(3, 4, 7, 8),
                         [](const auto& param) { return "Class" + std::to_string(param.param); });

TEST(RunDraws, TargetNotReachedEndsAtTheLimitWithZeroCount) {
    TRandom random(3);
    const TRunResult r =
        RunLimitedDraws(random, kTip, 2000, ProgressStep(1), THitClass{6}, [](int) {});
    EXPECT_EQ(r.drawsPerformed, 2000U);
    EXPECT_EQ(r.counters[6], 0U);
}

TEST(RunDraws, ZeroLimitMakesNoDrawAndUsesNoValue) {
    TRandom random(5);
    const TRandom start = random;
    int progressCalls = 0;
    const TRunResult r = RunLimitedDraws(random, kTip, 0, ProgressStep(1), std::nullopt,
                                         [&](int) { ++progressCalls; });
    EXPECT_EQ(r.drawsPerformed, 0U);
    EXPECT_EQ(r.counters, THitCounters{});
    EXPECT_EQ(progressCalls, 0);
    EXPECT_EQ(random, start);
}

TEST(RunDraws, TargetInTheFirstDrawEndsAfterOneDraw) {
    // A tip made of the first draw's numbers makes that draw a six.
    TRandom random(11);
    const TDraw first = DrawNumbers(random);
    TTip tip{};
    std::size_t slot = 0;
    first.numbers.ForEachAscending([&](int n) { tip[slot++] = static_cast<std::uint8_t>(n); });
    random.Seed(11);
    const TRunResult r = RunDraws(random, tip, 1000, THitClass{6});
    EXPECT_EQ(r.drawsPerformed, 1U);
    EXPECT_EQ(r.counters[6], 1U);
    EXPECT_EQ(r.lastEvaluation.hits, 6);
}

// The positions a bar sees: rising to exactly 100 at the last draw, never
// beyond, one per draw.
class ProgressReaches100 : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(ProgressReaches100, AtTheLastDraw) {
    const std::int32_t n = GetParam();
    std::vector<int> positions;
    TRandom random(1);
    RunDraws(random, kTip, n, std::nullopt, [&](int p) { positions.push_back(p); });
    ASSERT_EQ(positions.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(positions.back(), 100);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    EXPECT_LE(*std::max_element(positions.begin(), positions.end()), 100);
}

INSTANTIATE_TEST_SUITE_P(Counts, ProgressReaches100,
                         ::testing::Values(1, 2, 3, 6, 7, 49, 99, 100, 101, 333, 997, 1000, 4096,
                                           65537, 999999),
                         [](const auto& param) { return "Draws" + std::to_string(param.param); });

TEST(RunDraws, WithATargetThePositionsPass100) {
    std::vector<int> positions;
    TRandom random(2);
    RunLimitedDraws(random, kTip, 5, ProgressStep(2), THitClass{6},
                    [&](int p) { positions.push_back(p); });
    EXPECT_EQ(positions, (std::vector<int>{50, 100, 150, 200, 250}));
}

}  // namespace
}  // namespace quorx::engine
