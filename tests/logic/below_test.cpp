#include "support/logic/below.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "logic/random.h"

// The one-value-a-half rule the benchmarks hold the series to as their
// floor, and that the tests take values below their bounds by.
namespace quorx::test {
namespace {

TEST(Below, RejectThresholdIsTwoToThe32ModN) {
    for (const std::uint32_t n : {1U, 2U, 3U, 49U, 1000U, 601304088U, 1U << 31, 0xffffffffU}) {
        EXPECT_EQ(RejectThreshold(n), (std::uint64_t{1} << 32) % n) << n;
    }
    EXPECT_EQ(RejectThreshold(601304088), 85838680U);
}

TEST(Below, StaysBelowTheBound) {
    TRandom g(1);
    for (const std::uint32_t n : {1U, 2U, 3U, 49U, 601304088U, 1U << 31, 0xffffffffU}) {
        for (int i = 0; i < 10000; ++i) {
            ASSERT_LT(Below(g, n), n);
        }
    }
}

// The halves at the edges of the rule for the outcomes' bound: the value
// of a half is its product's high half, and the first halves of each
// value, whose products' low halves lie below 2^32 mod n, are rejected.
TEST(Below, EdgesOfTheRule) {
    constexpr std::uint32_t kN = 601304088;
    EXPECT_FALSE(TBoundedHalf(0, kN).Accepted());
    EXPECT_EQ(TBoundedHalf(0, kN).Value(), 0U);
    EXPECT_TRUE(TBoundedHalf(1, kN).Accepted());
    EXPECT_EQ(TBoundedHalf(0xffffffffU, kN).Value(), kN - 1);
    EXPECT_TRUE(TBoundedHalf(0xffffffffU, kN).Accepted());
    // 2^32 / n = 7.14...: value 1 begins at half 8, whose product's low
    // half is 8 n - 2^32 = 515,465,408: accepted.
    EXPECT_EQ(TBoundedHalf(7, kN).Value(), 0U);
    EXPECT_EQ(TBoundedHalf(8, kN).Value(), 1U);
    EXPECT_TRUE(TBoundedHalf(8, kN).Accepted());
    // Value 6 begins at half 43 with a low half of 43 n - 6 * 2^32 =
    // 86,272,008, just above the threshold; value 7 at half 50 with
    // 433,328, below it.
    EXPECT_EQ(TBoundedHalf(43, kN).Value(), 6U);
    EXPECT_TRUE(TBoundedHalf(43, kN).Accepted());
    EXPECT_EQ(TBoundedHalf(50, kN).Value(), 7U);
    EXPECT_FALSE(TBoundedHalf(50, kN).Accepted());
}

// Below() takes halves in the generator's order and returns the value of
// the first one the rule accepts.
TEST(Below, TakesTheFirstAcceptedHalf) {
    constexpr std::uint32_t kN = 601304088;
    TRandom random(20261220);
    TRandom halves = random;
    int rejected = 0;
    for (int i = 0; i < 100000; ++i) {
        TBoundedHalf half(halves.NextHalf(), kN);
        while (!half.Accepted()) {
            ++rejected;
            half = TBoundedHalf(halves.NextHalf(), kN);
        }
        ASSERT_EQ(Below(random, kN), half.Value()) << i;
        ASSERT_EQ(random, halves) << i;
    }
    // One half in 50 is rejected.
    EXPECT_GT(rejected, 1500);
    EXPECT_LT(rejected, 2600);
}

}  // namespace
}  // namespace quorx::test
