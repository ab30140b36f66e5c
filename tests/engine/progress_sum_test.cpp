#include "engine/progress_sum.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "logic/random.h"
#include "logic/series.h"
#include "progress_check.h"
#include "support/engine/naive_progress.h"
#include "support/logic/case_name.h"

namespace quorx::engine {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

using test::NaiveAdditionsBelow;
using test::NaiveSum;

struct SumCase {
    const char* name;
    double sum;
    double step;
    std::uint64_t count;
};

class ProgressSumAgainstAdditions : public ::testing::TestWithParam<SumCase> {};

// The sum after every count up to the case's, and how many additions stay
// below bounds on the way, against the additions one by one.
TEST_P(ProgressSumAgainstAdditions, SameSumsAndSameCounts) {
    const SumCase& c = GetParam();
    const double end = NaiveSum(c.sum, c.step, c.count);
    std::vector<double> bounds = {kInfinity,
                                  c.sum,
                                  std::nextafter(c.sum + c.step, kInfinity),
                                  end,
                                  std::nextafter(end, 0.0),
                                  std::nextafter(end, kInfinity)};
    for (int i = 1; i < 8; ++i) {
        bounds.push_back(NaiveSum(c.sum, c.step, c.count * static_cast<std::uint64_t>(i) / 8));
    }
    for (const std::uint64_t count : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2},
                                      c.count / 3, c.count / 2 + 1, c.count}) {
        TProgressSum sum(c.sum, c.step);
        sum.Add(count);
        EXPECT_EQ(sum.Sum(), NaiveSum(c.sum, c.step, count)) << "after " << count;
    }
    const TProgressSum sum(c.sum, c.step);
    for (const double bound : bounds) {
        for (const std::uint64_t most : {c.count, c.count / 2}) {
            EXPECT_EQ(sum.AdditionsBelow(bound, most),
                      NaiveAdditionsBelow(c.sum, c.step, bound, most))
                << "below " << bound << ", at most " << most;
        }
    }
    // In two parts as in one.
    TProgressSum parts(c.sum, c.step);
    parts.Add(c.count / 2);
    parts.Add(c.count - c.count / 2);
    EXPECT_EQ(parts.Sum(), end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressSumAgainstAdditions,
    ::testing::Values(
        // 100 / 3 has its last bit one below the ulp of [64, 128): every
        // addition there is a tie.
        SumCase{"TiesToEvenAtOneThird", 0.0, 0x1.0aaaaaaaaaaabp+5, 1000},
        SumCase{"TenthsAcrossBinades", 0.0, 0.1, 100000},
        SumCase{"FromJustBelowAPowerOfTwo", 0x1.fffffffffffffp+0, 0x1p-50, 10000},
        // Half an ulp: from an odd sum the first tie goes up, then none do.
        SumCase{"HalfAnUlpFromAnOddSum", 0x1.0000000000001p+0, 0x1p-53, 100},
        SumCase{"HalfAnUlpFromAnEvenSum", 1.0, 0x1p-53, 100},
        SumCase{"OneAndAHalfUlps", 1.0, 0x3p-53, 100000},
        SumCase{"JustOverHalfAnUlp", 1.0, 0x1.0000000000001p-53, 100000},
        SumCase{"AbsorbedStep", 1.0, 1e-17, 100000},
        SumCase{"StepLargerThanTheSum", 1.0, 1e10, 1000},
        SumCase{"Subnormals", 0.0, std::numeric_limits<double>::denorm_min(), 100000},
        SumCase{"SubnormalsIntoNormals", 0.0, 0x1.8p-1030, 100000},
        SumCase{"OverflowToInfinity", 0x1p1020, 0x1p1018, 1000},
        // The last addition of the highest binade rounds up to its top,
        // which is infinity.
        SumCase{"RoundingUpToInfinity", 0x1p1020, 0x1.ffffffffffffdp+1017, 100},
        SumCase{"RoundingUpToTheNextBinade", 1.0, 0x1.ffffffffffffdp-3, 100},
        SumCase{"WholeSteps", 0.0, 100.0, 100000},
        SumCase{"LargestCountStep", 0.0, 0x1.900000064p-25, 100000}),
    CaseName());

// Arbitrary sums and steps of every size, against the additions one by one.
TEST(ProgressSum, ArbitrarySumsAndSteps) {
    TRandom random(20261218);
    const auto uniform = [&] { return static_cast<double>(random.Next64() >> 11) * 0x1p-53; };
    for (int i = 0; i < 3000; ++i) {
        const double sum =
            i % 10 == 0 ? 0.0
                        : std::ldexp(1.0 + uniform(), static_cast<int>(random.Next64() % 120) - 60);
        // Steps from far below the sum's ulp to far above the sum.
        const double step =
            std::ldexp(1.0 + uniform(), std::ilogb(sum == 0.0 ? 1.0 : sum) -
                                            static_cast<int>(random.Next64() % 70) + 10);
        const auto count = static_cast<std::uint64_t>(random.Next64() % 3000);
        TProgressSum progress(sum, step);
        progress.Add(count);
        const double end = NaiveSum(sum, step, count);
        ASSERT_EQ(progress.Sum(), end) << sum << " + " << count << " x " << step;
        const double bound = NaiveSum(sum, step, count / 2 + 1);
        const TProgressSum start(sum, step);
        ASSERT_EQ(start.AdditionsBelow(bound, count), NaiveAdditionsBelow(sum, step, bound, count))
            << sum << " + " << step << " below " << bound;
        ASSERT_EQ(start.AdditionsBelow(std::nextafter(bound, kInfinity), count),
                  NaiveAdditionsBelow(sum, step, std::nextafter(bound, kInfinity), count))
            << sum << " + " << step << " below just above " << bound;
    }
}

// The positions of every draw count from 1 to 20,000: the stretches of the
// series start exactly where one addition a draw changes the position.
TEST(ProgressSum, PositionsOfEveryCountUpTo20000) {
    for (std::int32_t n = 1; n <= 20000; ++n) {
        const test::TProgressComparison c =
            test::CompareProgress(ProgressStep(n), static_cast<std::uint64_t>(n));
        ASSERT_TRUE(c.same) << n << " draws: " << c;
        ASSERT_EQ(ProgressPosition(c.sum), 100) << n;
    }
}

// Counts whose step's last bit lies one below the ulp of a binade the sum
// crosses late: [64, 128) for 2,683,303, [32, 64) for the others; every
// addition there is a tie, rounded to even.
TEST(ProgressSum, PositionsOfCountsWithTieSteps) {
    for (const std::int32_t n : {1092386, 2683303, 5366606, 18641351}) {
        const test::TProgressComparison c =
            test::CompareProgress(ProgressStep(n), static_cast<std::uint64_t>(n));
        EXPECT_TRUE(c.same) << n << " draws: " << c;
        EXPECT_EQ(ProgressPosition(c.sum), 100) << n;
    }
}

// With a target the sum goes on past 100, up to the largest int and beyond.
TEST(ProgressSum, PositionsPastTheIntRange) {
    const test::TProgressComparison c = test::CompareProgress(ProgressStep(1), 30'000'000);
    EXPECT_TRUE(c.same) << c;
    EXPECT_EQ(ProgressPosition(c.sum), std::numeric_limits<int>::max());
    EXPECT_EQ(c.changes, 21474837U);
}

}  // namespace
}  // namespace quorx::engine
