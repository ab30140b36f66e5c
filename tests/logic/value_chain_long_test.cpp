// Every one of the 2^32 halves through the multiplication chain as the
// generator takes its values, four below 49 from each half it accepts:
// each of the 49^4 tuples must come out exactly 745 times, in ascending
// order as the half rises, none skipped, and exactly 2^32 mod 49^4 =
// 190,551 halves be rejected. Some seconds in an optimised build, so this
// carries the label "long"; the planted wrong rules fail the same count in
// the unlabelled tests.
#include <gtest/gtest.h>

#include <cstdint>

#include "logic/value_chain.h"
#include "sequence_check.h"

namespace quorx {
namespace {

constexpr std::uint64_t kHalves = std::uint64_t{1} << kHalfBits;

TEST(ValueChainEveryHalf, EveryTuple745Times) {
    test::TAscendingRuns<kHalves / kHalfProduct> runs;
    for (std::uint64_t x = 0; x < kHalves; ++x) {
        const auto half = static_cast<std::uint32_t>(x);
        std::uint32_t residue = half;
        std::uint64_t tuple = 0;
        for (std::size_t k = 0; k < kValuesPerHalf; ++k) {
            tuple = tuple * kHighestNumber + NextChainValue(residue);
        }
        runs.Add(HalfAccepted(half), tuple);
    }
    EXPECT_EQ(runs.Misplaced(), 0U);
    EXPECT_EQ(runs.Accepted(), 745U * kHalfProduct);
    EXPECT_EQ(kHalves - runs.Accepted(), kHalfThreshold);
    EXPECT_EQ(kHalfThreshold, 190551U);
}

}  // namespace
}  // namespace quorx
