// Every one of the 2^32 halves through the one-value-a-half rule at the
// bound of the outcomes, 601,304,088, and every one of the 2^32 words
// through the pair rule at two bounds whose squares fit 32 bits: each
// value (each pair, read as first * n + second) must come out the same
// number of times, in ascending order as the word rises, none skipped, and
// exactly as many words be rejected as the rule implies. Seconds each in
// an optimised build, so this carries the label "long".
#include <gtest/gtest.h>

#include <cstdint>

#include "logic/bounded.h"
#include "sequence_check.h"
#include "support/logic/below.h"

namespace quorx {
namespace {

constexpr std::uint64_t kWords = std::uint64_t{1} << 32;

TEST(BoundedEveryHalf, EveryValueSevenTimes) {
    constexpr std::uint32_t kBound = 601304088;
    test::TAscendingRuns<7> runs;
    for (std::uint64_t x = 0; x < kWords; ++x) {
        const test::TBoundedHalf half(static_cast<std::uint32_t>(x), kBound);
        runs.Add(half.Accepted(), half.Value());
    }
    EXPECT_EQ(runs.Misplaced(), 0U);
    EXPECT_EQ(runs.Accepted(), 7U * kBound);
    EXPECT_EQ(kWords - runs.Accepted(), 85838680U);
}

// At the bound nearest the square root of the outcomes' count each pair
// comes from seven words, as each outcome does from seven halves; at the
// largest bound whose square fits, from one.
template <std::uint64_t kTimes>
void ExpectEveryPairTheSameTimes(std::uint32_t n) {
    const TPairRule<std::uint32_t> rule(n);
    const std::uint64_t pairs = std::uint64_t{n} * n;
    ASSERT_EQ(kWords / pairs, kTimes);
    test::TAscendingRuns<kTimes> runs;
    for (std::uint64_t x = 0; x < kWords; ++x) {
        const auto pair = rule.Apply(static_cast<std::uint32_t>(x));
        runs.Add(pair.accepted, std::uint64_t{pair.first} * n + pair.second);
    }
    EXPECT_EQ(runs.Misplaced(), 0U) << n;
    EXPECT_EQ(runs.Accepted(), kTimes * pairs) << n;
    EXPECT_EQ(kWords - runs.Accepted(), kWords % pairs) << n;
}

TEST(PairRuleEveryWord, EveryPairSevenTimes) {
    ExpectEveryPairTheSameTimes<7>(24521);
}

TEST(PairRuleEveryWord, EveryPairOnce) {
    ExpectEveryPairTheSameTimes<1>(65535);
}

}  // namespace
}  // namespace quorx
