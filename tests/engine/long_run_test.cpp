// The longest series there are, end to end, and a stop at the rarest
// class against the model. They take seconds in an optimised build, so
// they carry the label "long".
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/run_draws.h"
#include "logic/odds.h"
#include "logic/random.h"
#include "logic/series.h"
#include "series_expectations.h"

namespace quorx::engine {
namespace {

constexpr TTip kTip = {3, 11, 19, 27, 35, 43};

TEST(LongRun, TheLargestDrawCountRunsToTheEnd) {
    TRandom random(2147483646);
    int last = -1;
    bool descended = false;
    std::uint32_t calls = 0;
    // The window's bar is told only the positions that move it.
    const TRunResult r = RunDraws(random, kTip, kMaxDrawCount, std::nullopt, [&](int position) {
        ++calls;
        descended |= position <= last;
        last = position;
    });
    EXPECT_EQ(r.drawsPerformed, 2147483646U);
    // Each position from 0 to 100 once.
    EXPECT_EQ(calls, 101U);
    EXPECT_EQ(last, 100);
    EXPECT_FALSE(descended);

    // The draws without a class, as many as chance says within five
    // deviations.
    std::uint64_t classified = 0;
    for (const std::uint32_t count : r.counters) {
        classified += count;
    }
    ASSERT_LE(classified, r.drawsPerformed);
    double pNone = 1.0;
    for (int c = 0; c < kHitClasses; ++c) {
        pNone -= HitClassOdds(static_cast<THitClass>(c)).Probability();
    }
    const double n = r.drawsPerformed;
    EXPECT_NEAR(static_cast<double>(r.drawsPerformed - classified), pNone * n,
                5.0 * std::sqrt(n * pNone * (1.0 - pNone)));
}

// With a target and a count of 1 the progress sum climbs by 100 a draw and
// leaves the int range after 21,474,837 draws; this seed's first six comes
// after 37,580,237 draws.
TEST(LongRun, TargetRunPastTheIntRangeKeepsPositionsDefined) {
    TRandom random(26);
    std::uint64_t calls = 0;
    int last = 0;
    bool descended = false;
    const TRunResult r = RunDraws(random, kTip, 1, THitClass{6}, [&](int position) {
        descended |= position <= last;
        last = position;
        ++calls;
    });
    EXPECT_EQ(r.drawsPerformed, 37580237U);
    // A new position every draw up to the largest int, which then stays.
    EXPECT_EQ(calls, 21474837U);
    EXPECT_EQ(last, INT_MAX);
    EXPECT_FALSE(descended);
    EXPECT_EQ(r.counters[6], 1U);
    ASSERT_TRUE(r.lastEvaluation.hitClass);
    EXPECT_EQ(*r.lastEvaluation.hitClass, 6);
}

// The rarest class, one draw in 13,983,816, against the model draw by
// draw: this seed's first six comes after 9,234,426 draws.
TEST(LongRun, StopAtTheFirstSixAsModelled) {
    test::ExpectSeriesAsModelled(TRandom(3), {2, 13, 24, 31, 38, 49}, kTargetDrawLimit,
                                 ProgressStep(1'000'000), THitClass{6});
}

}  // namespace
}  // namespace quorx::engine
