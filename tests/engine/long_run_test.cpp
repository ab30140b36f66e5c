// The longest series there are, end to end. They take tens of seconds in
// an optimised build, so they carry the label "long".
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/run_draws.h"
#include "logic/random.h"
#include "logic/series.h"

namespace quorx::engine {
namespace {

constexpr TTip kTip = {3, 11, 19, 27, 35, 43};

TEST(LongRun, TheLargestDrawCountRunsToTheEnd) {
    TRandom random(2147483646);
    int last = -1;
    int highest = INT_MIN;
    bool descended = false;
    std::uint32_t calls = 0;
    // Like the window's bar, the check acts only where the position moves,
    // so that the run is timed as the window runs it.
    const TRunResult r = RunDraws(random, kTip, kMaxDrawCount, std::nullopt, [&](int position) {
        ++calls;
        if (position != last) [[unlikely]] {
            descended |= position < last;
            highest = std::max(highest, position);
            last = position;
        }
    });
    EXPECT_EQ(r.drawsPerformed, 2147483646U);
    EXPECT_EQ(calls, r.drawsPerformed);
    EXPECT_EQ(last, 100);
    EXPECT_EQ(highest, 100);
    EXPECT_FALSE(descended);

    // The classes add up to at most the draws; the rest are the draws
    // without a class, as many as chance says within five deviations.
    std::uint64_t classified = 0;
    for (const std::uint32_t count : r.counters) {
        classified += count;
    }
    ASSERT_LE(classified, r.drawsPerformed);
    // P(no class) = sum over k = 0..2 hits of P(k) * (6 - k) / 43.
    const double pNone = (6096454.0 * 6 + 5775588.0 * 5 + 1851150.0 * 4) / 13983816.0 / 43.0;
    const double n = r.drawsPerformed;
    EXPECT_NEAR(static_cast<double>(r.drawsPerformed - classified), pNone * n,
                5.0 * std::sqrt(n * pNone * (1.0 - pNone)));
}

// With a target and a count of 1 the progress sum climbs by 100 a draw and
// leaves the int range after 21,474,837 draws; this seed's first six comes
// after 41,126,821 draws.
TEST(LongRun, TargetRunPastTheIntRangeKeepsPositionsDefined) {
    TRandom random(15);
    std::uint64_t calls = 0;
    int last = 0;
    bool descended = false;
    const TRunResult r = RunDraws(random, kTip, 1, THitClass{6}, [&](int position) {
        descended |= position < last;
        last = position;
        ++calls;
    });
    EXPECT_EQ(r.drawsPerformed, 41126821U);
    EXPECT_EQ(calls, r.drawsPerformed);
    EXPECT_EQ(last, INT_MAX);
    EXPECT_FALSE(descended);
    EXPECT_EQ(r.counters[6], 1U);
    ASSERT_TRUE(r.lastEvaluation.hitClass);
    EXPECT_EQ(*r.lastEvaluation.hitClass, 6);
}

}  // namespace
}  // namespace quorx::engine
