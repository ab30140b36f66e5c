#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "logic/result_rows.h"

namespace quorx {
namespace {

struct PercentCase {
    std::uint32_t count;
    std::uint32_t draws;
    std::string_view separator;
    std::string_view expected;
};

// On failure a case reads as what it is, not as bytes.
void PrintTo(const PercentCase& c, std::ostream* os) {
    *os << c.count << " of " << c.draws << " with '" << c.separator << "' -> \"" << c.expected
        << '"';
}

std::string PercentCaseName(const ::testing::TestParamInfo<PercentCase>& param) {
    const PercentCase& c = param.param;
    const std::string separator = c.separator == "."   ? "Point"
                                  : c.separator == "," ? "Comma"
                                                       : "Arabic";
    return std::to_string(c.count) + "_of_" + std::to_string(c.draws) + "_" + separator;
}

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
                    "3333%"}),
    PercentCaseName);

#if LDBL_MANT_DIG == 64
// The percentage as the 80-bit long double steps give it, where long double
// is the x87 format: the ratio, scaled to millionths, rounded to an integer
// (nearest, ties to even), divided back, in general format with 15
// significant digits. The integer formulation must give the very same text.
std::string LongDoubleText(std::uint32_t count, std::uint32_t draws) {
    const long double ratio = static_cast<long double>(count) / static_cast<long double>(draws);
    const long double scaled = ratio * 1000000.0L;
    const long long rounded = std::llrint(scaled);
    const long double percent = static_cast<long double>(rounded) / 10000.0L;
    std::array<char, 40> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), percent,
                                   std::chars_format::general, 15)
                         .ptr;
    return std::string(digits.data(), end) + "%";
}

void ExpectLongDoubleText(std::uint32_t count, std::uint32_t draws) {
    ASSERT_EQ(PercentText(count, draws, ".").View(), LongDoubleText(count, draws))
        << count << " of " << draws;
}

// Every share of small draw counts, and shares near the largest ones.
TEST(PercentTextAgainstLongDouble, EveryShareOfSmallCountsAndLargeOnes) {
    for (std::uint32_t draws = 1; draws <= 700; ++draws) {
        for (std::uint32_t count = 0; count <= draws; ++count) {
            ExpectLongDoubleText(count, draws);
        }
    }
    for (const std::uint32_t draws : {999999999U, 2147483646U, 4294967295U}) {
        for (std::uint32_t count = 0; count < 3000; ++count) {
            ExpectLongDoubleText(count, draws);
            ExpectLongDoubleText(draws - count, draws);
            ExpectLongDoubleText(draws / 3 + count, draws);
        }
    }
}

// Every exact halfway share (2q + 1) / 2000000, in lowest terms and
// scaled up, where the two roundings before the last decide the side.
TEST(PercentTextAgainstLongDouble, EveryHalfwayShare) {
    for (std::uint64_t q = 0; q < 1000000; q += (q < 20000 ? 1 : 997)) {
        std::uint64_t numerator = 2 * q + 1;
        std::uint64_t denominator = 2000000;
        while (numerator % 5 == 0 && denominator % 5 == 0) {
            numerator /= 5;
            denominator /= 5;
        }
        for (const std::uint64_t factor : {1ULL, 3ULL, 7ULL, 1000ULL, 2147ULL}) {
            if (denominator * factor <= 4294967295ULL) {
                ExpectLongDoubleText(static_cast<std::uint32_t>(numerator * factor),
                                     static_cast<std::uint32_t>(denominator * factor));
            }
        }
    }
}
#endif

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
