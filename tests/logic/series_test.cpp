#include "logic/series.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "support/logic/case_name.h"

namespace quorx {
namespace {

struct StopTargetCase {
    const char* name;
    std::array<bool, kStopTargetItems> checked;
    TStopTarget expected;
};

class StopTargetOfTest : public ::testing::TestWithParam<StopTargetCase> {};

TEST_P(StopTargetOfTest, TheLastCheckedItemWins) {
    EXPECT_EQ(StopTargetOf(GetParam().checked), GetParam().expected);
}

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

TEST(Series, SingleDrawOnlyForOneDrawWithoutTarget) {
    EXPECT_TRUE(IsSingleDraw(1, std::nullopt));
    EXPECT_FALSE(IsSingleDraw(2, std::nullopt));
    EXPECT_FALSE(IsSingleDraw(1, THitClass{3}));
    EXPECT_FALSE(IsSingleDraw(kMaxDrawCount, THitClass{9}));
}

TEST(Series, DrawLimitIsTheCountOrTheTargetLimit) {
    EXPECT_EQ(DrawLimit(1, std::nullopt), 1U);
    EXPECT_EQ(DrawLimit(kMaxDrawCount, std::nullopt), 2147483646U);
    EXPECT_EQ(DrawLimit(1, THitClass{3}), 999999999U);
    EXPECT_EQ(DrawLimit(kMaxDrawCount, THitClass{6}), 999999999U);
}

TEST(Progress, RoundsTiesToEven) {
    EXPECT_EQ(ProgressPosition(0.5), 0);
    EXPECT_EQ(ProgressPosition(1.5), 2);
    EXPECT_EQ(ProgressPosition(2.5), 2);
    EXPECT_EQ(ProgressPosition(99.5), 100);
    EXPECT_EQ(ProgressPosition(100.4999), 100);
}

TEST(Progress, ClampsPastTheIntRange) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    EXPECT_EQ(ProgressPosition(2147483646.0), 2147483646);
    EXPECT_EQ(ProgressPosition(2147483647.0), kLargest);
    EXPECT_EQ(ProgressPosition(2147483648.0), kLargest);
    EXPECT_EQ(ProgressPosition(1e11), kLargest);
}

TEST(Progress, StepIsOneOverNTimes100) {
    EXPECT_EQ(ProgressStep(1), 100.0);
    EXPECT_EQ(ProgressStep(8), 12.5);
    EXPECT_EQ(ProgressStep(3), static_cast<double>(1.0L / 3.0L * 100.0L));
}

}  // namespace
}  // namespace quorx
