/*
 * Tests the series settings and progress helpers: the stop target chosen from checked items,
 * whether a run is a single draw, the draw limit, and the progress bar's position and step. The
 * step tests pin the double that comes from computing 1 / n and then times 100 in 80-bit long
 * double. Where long double is that format, the step is compared with that computation over large
 * ranges of n.
 */
#include "logic/series.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cstdint>
#include <limits>

#include "support/logic/case_name.h"

namespace quorx {
namespace {

// The checked state of each stop-target item in list order, and the class expected, or none when
// nothing is checked.
struct StopTargetCase {
    const char* name;
    std::array<bool, kStopTargetItems> checked;
    TStopTarget expected;
};

class StopTargetOfTest : public ::testing::TestWithParam<StopTargetCase> {};

TEST_P(StopTargetOfTest, TheLastCheckedItemWins) {
    EXPECT_EQ(StopTargetOf(GetParam().checked), GetParam().expected);
}

// From these cases item 0 stands for class 3, item 3 for 6, item 4 for 7 and item 6 for 9; with
// several checked, the last one in the list gives the target.
INSTANTIATE_TEST_SUITE_P(
    Cases, StopTargetOfTest,
    ::testing::Values(
        StopTargetCase{"Nothing", {}, std::nullopt},
        StopTargetCase{"ThreeRichtige", {true, false, false, false, false, false, false}, 3},
        StopTargetCase{"FiveRichtigeZz", {false, false, false, false, false, false, true}, 9},
        StopTargetCase{"ThreeAndSix", {true, false, false, true, false, false, false}, 6},
        StopTargetCase{"SixAndThreeZz", {false, false, false, true, true, false, false}, 7},
        StopTargetCase{"All", {true, true, true, true, true, true, true}, 9}),
    CaseName());

// Only a count of one with no stop target is a single draw; any target makes it a series.
TEST(Series, SingleDrawOnlyForOneDrawWithoutTarget) {
    EXPECT_TRUE(IsSingleDraw(1, std::nullopt));
    EXPECT_FALSE(IsSingleDraw(2, std::nullopt));
    EXPECT_FALSE(IsSingleDraw(1, THitClass{3}));
    EXPECT_FALSE(IsSingleDraw(kMaxDrawCount, THitClass{9}));
}

// With a target the limit is 999,999,999 whatever the count; without one it is the count itself,
// up to kMaxDrawCount, 2,147,483,646.
TEST(Series, DrawLimitIsTheCountOrTheTargetLimit) {
    EXPECT_EQ(DrawLimit(1, std::nullopt), 1U);
    EXPECT_EQ(DrawLimit(kMaxDrawCount, std::nullopt), 2147483646U);
    EXPECT_EQ(DrawLimit(1, THitClass{3}), 999999999U);
    EXPECT_EQ(DrawLimit(kMaxDrawCount, THitClass{6}), 999999999U);
}

// Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2, 99.5 to 100.
TEST(Progress, RoundsTiesToEven) {
    EXPECT_EQ(ProgressPosition(0.5), 0);
    EXPECT_EQ(ProgressPosition(1.5), 2);
    EXPECT_EQ(ProgressPosition(2.5), 2);
    EXPECT_EQ(ProgressPosition(99.5), 100);
    EXPECT_EQ(ProgressPosition(100.4999), 100);
}

// Positions at or beyond the largest int clamp to it instead of overflowing.
TEST(Progress, ClampsPastTheIntRange) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    EXPECT_EQ(ProgressPosition(2147483646.0), 2147483646);
    EXPECT_EQ(ProgressPosition(2147483647.0), kLargest);
    EXPECT_EQ(ProgressPosition(2147483648.0), kLargest);
    EXPECT_EQ(ProgressPosition(1e11), kLargest);
}

// 1 / n and times 100 each rounded to 64 bits, then to a double: where a
// 113-bit long double (arm64, s390x) or a double would round once or
// otherwise, as for 27413, 37039 and 48075, the 80-bit steps stand.
TEST(Progress, StepIsOneOverNTimes100InExtendedPrecision) {
    EXPECT_EQ(ProgressStep(1), 100.0);
    EXPECT_EQ(ProgressStep(8), 12.5);
    EXPECT_EQ(ProgressStep(3), 0x1.0aaaaaaaaaaabp+5);
    EXPECT_EQ(ProgressStep(7), 0x1.c924924924925p+3);
    EXPECT_EQ(ProgressStep(49), 0x1.05397829cbc15p+1);
    EXPECT_EQ(ProgressStep(27413), 0x1.de235b2787cbp-9);
    EXPECT_EQ(ProgressStep(37039), 0x1.61e02a3e70902p-9);
    EXPECT_EQ(ProgressStep(48075), 0x1.10a402a99a06ap-9);
    EXPECT_EQ(ProgressStep(kMaxDrawCount), 0x1.900000064p-25);
}

#if LDBL_MANT_DIG == 64
// Where long double is the x87 format, the step as it computes it: the
// integer steps must give the very same double for every count tried.
TEST(Progress, StepAsTheX87ComputesIt) {
    // The reference rounds three times: one over n in long double, that times 100 in long double,
    // then the narrowing to double.
    const auto x87 = [](std::int32_t n) {
        return static_cast<double>(1.0L / static_cast<long double>(n) * 100.0L);
    };
    // Every n up to 200,000, the top 100,000 counts, and a sweep between them that grows by about
    // 0.0003% a step.
    for (std::int32_t n = 1; n <= 200000; ++n) {
        ASSERT_EQ(ProgressStep(n), x87(n)) << n;
    }
    for (std::int32_t n = kMaxDrawCount; n > kMaxDrawCount - 100000; --n) {
        ASSERT_EQ(ProgressStep(n), x87(n)) << n;
    }
    for (std::int64_t n = 200003; n < kMaxDrawCount; n = n * 1000003 / 1000000 + 1) {
        ASSERT_EQ(ProgressStep(static_cast<std::int32_t>(n)), x87(static_cast<std::int32_t>(n)))
            << n;
    }
}
#endif

}  // namespace
}  // namespace quorx
