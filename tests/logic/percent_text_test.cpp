#include <gtest/gtest.h>

#include "logic/result_rows.h"

namespace quorx {
namespace {

struct PercentCase {
    std::uint32_t count;
    std::uint32_t draws;
    const char* separator;
    const char* expected;
};

class PercentTextTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(PercentTextTest, FormatsTheShare) {
    const PercentCase& c = GetParam();
    EXPECT_EQ(PercentText(c.count, c.draws, c.separator).View(), c.expected)
        << c.count << " of " << c.draws;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PercentTextTest,
    ::testing::Values(
        PercentCase{1, 3, ".", "33.3333%"}, PercentCase{1, 3, ",", "33,3333%"},
        PercentCase{2, 3, ".", "66.6667%"}, PercentCase{1, 8, ".", "12.5%"},
        PercentCase{1, 8, ",", "12,5%"}, PercentCase{0, 1, ".", "0%"},
        PercentCase{0, 2147483646, ".", "0%"}, PercentCase{1, 1, ",", "100%"},
        PercentCase{2147483646, 2147483646, ".", "100%"}, PercentCase{1, 4, ".", "25%"},
        PercentCase{1, 10000, ".", "0.01%"}, PercentCase{1, 1000000, ".", "0.0001%"},
        // Below half a millionth: nothing left to show.
        PercentCase{1, 2147483646, ".", "0%"},
        // A scaled share exactly halfway between two millionths: the even one.
        PercentCase{1, 2000000, ".", "0%"}, PercentCase{3, 2000000, ".", "0.0002%"},
        PercentCase{5, 2000000, ".", "0.0002%"}, PercentCase{7, 2000000, ".", "0.0004%"},
        PercentCase{1, 1999999, ".", "0.0001%"}, PercentCase{999999, 1000000, ".", "99.9999%"},
        PercentCase{1999999, 2000000, ".", "100%"},
        // Halfway shares whose ratio is inexact in binary are rounded twice
        // before the millionths: they land on the side the 80-bit steps give.
        PercentCase{81, 640, ".", "12.6563%"}, PercentCase{163, 640, ".", "25.4687%"},
        PercentCase{207, 3200, ".", "6.4687%"}, PercentCase{247, 2000000, ".", "0.0123%"},
        PercentCase{1110609596, 2147402240, ".", "51.7187%"},
        PercentCase{1999997, 2000000, ".", "99.9998%"}, PercentCase{3999999, 4000000, ".", "100%"},
        // A separator of more than one byte, as some locales have.
        PercentCase{1, 3, "\xd9\xab",
                    "33\xd9\xab"
                    "3333%"}));

TEST(CountText, PlainDecimalDigits) {
    EXPECT_EQ(CountText(0).View(), "0");
    EXPECT_EQ(CountText(1000).View(), "1000");
    EXPECT_EQ(CountText(2147483646).View(), "2147483646");
    EXPECT_EQ(CountText(4294967295U).View(), "4294967295");
}

TEST(HitText, HitsWithOrWithoutSupplementary) {
    EXPECT_EQ(HitText({3, false, THitClass{3}}).View(), "3 Treffer");
    EXPECT_EQ(HitText({0, false, THitClass{0}}).View(), "0 Treffer");
    EXPECT_EQ(HitText({2, true, std::nullopt}).View(), "2 Treffer + Zz.");
    EXPECT_EQ(HitText({5, true, THitClass{9}}).View(), "5 Treffer + Zz.");
}

TEST(ResultRows, LabelsAndCountsInTableOrder) {
    TRunResult r;
    r.drawsPerformed = 1000;
    for (std::size_t c = 0; c < r.counters.size(); ++c) {
        r.counters[c] = static_cast<std::uint32_t>(c * 11);
    }
    const std::array<std::uint32_t, kResultRows> expected = {1000, 33, 77, 44, 88, 55, 99, 66};
    EXPECT_EQ(ResultRowCounts(r), expected);
    EXPECT_EQ(kResultRowLabels[0], "Ziehungen");
    EXPECT_EQ(kResultRowLabels[2], "3 Treffer mit Zz.");
    EXPECT_EQ(kResultRowLabels[7], "6 Treffer");
}

}  // namespace
}  // namespace quorx
