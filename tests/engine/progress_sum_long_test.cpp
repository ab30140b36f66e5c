// The progress of the largest draw counts, every draw, against the
// additions one by one: seconds each in an optimised build, so they carry
// the label "long", each its own CTest entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "logic/series.h"
#include "progress_check.h"
#include "support/logic/case_name.h"

namespace quorx::engine {
namespace {

struct CountCase {
    const char* name;
    std::int32_t n;
    std::uint32_t limit;  // the draws, n or with a target 999,999,999
    int lastPosition;
};

class ProgressOfLargeCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(ProgressOfLargeCounts, StretchesStartWherePositionsChange) {
    const CountCase& c = GetParam();
    const test::TProgressComparison comparison = test::CompareProgress(ProgressStep(c.n), c.limit);
    EXPECT_TRUE(comparison.same) << comparison;
    EXPECT_EQ(ProgressPosition(comparison.sum), c.lastPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ProgressOfLargeCounts,
    ::testing::Values(CountCase{"Largest", kMaxDrawCount, 2147483646, 100},
                      CountCase{"TargetLimit", 999999999, 999999999, 100},
                      CountCase{"TenToTheEighth", 100000000, 100000000, 100},
                      // Primes next to powers of two.
                      CountCase{"PrimeBelowTwoToThe30", 1073741789, 1073741789, 100},
                      CountCase{"PrimeAboveTwoToThe30", 1073741827, 1073741827, 100},
                      CountCase{"PrimeBelowTwoToThe27", 134217689, 134217689, 100},
                      CountCase{"TwoToThe30", 1073741824, 1073741824, 100},
                      // Steps whose last bit lies one below the ulp of [32, 64): every
                      // addition there is a tie.
                      CountCase{"TiesFrom32To64", 1509949449, 1509949449, 100},
                      CountCase{"TiesFrom32To64Smaller", 167772161, 167772161, 100},
                      // With a target the sum goes on: the largest count's step for the
                      // most draws, and a million's, which passes 100,000.
                      CountCase{"LargestWithTarget", kMaxDrawCount, kTargetDrawLimit, 47},
                      CountCase{"MillionWithTarget", 1000000, kTargetDrawLimit, 100000}),
    CaseName());

}  // namespace
}  // namespace quorx::engine
