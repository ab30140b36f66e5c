// Every one of the 2^32 halves through the bounded rule at the bound of the
// outcomes, 601,304,088: each value must come out exactly 7 times, in
// ascending order as the half rises, none skipped, and exactly 2^32 mod
// 601,304,088 = 85,838,680 halves be rejected. Some seconds in an optimised
// build, so this carries the label "long".
#include <gtest/gtest.h>

#include <cstdint>

#include "logic/bounded.h"
#include "sequence_check.h"

namespace quorx {
namespace {

constexpr std::uint32_t kBound = 601304088;
constexpr std::uint64_t kHalves = std::uint64_t{1} << 32;

TEST(BoundedEveryHalf, EveryValueSevenTimes) {
    test::TAscendingRuns<7> runs;
    for (std::uint64_t x = 0; x < kHalves; ++x) {
        const TBoundedHalf half(static_cast<std::uint32_t>(x), kBound);
        runs.Add(half.Accepted(), half.Value());
    }
    EXPECT_EQ(runs.Misplaced(), 0U);
    EXPECT_EQ(runs.Accepted(), 7U * kBound);
    EXPECT_EQ(kHalves - runs.Accepted(), 85838680U);
}

}  // namespace
}  // namespace quorx
