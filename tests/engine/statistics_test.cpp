// The draws as a whole, against the exact probabilities of the lottery.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "class_chi_square.h"
#include "engine/run_draws.h"
#include "logic/draw.h"
#include "logic/random.h"
#include "logic/value_chain.h"

namespace quorx::engine {
namespace {

// A series' classes: chi-square with 10 degrees of freedom, mean 10;
// above 40 one time in 60,000. (Over 10^9 draws: statistics_long_test.cpp.)
TEST(Statistics, ClassFrequenciesMatchTheExactProbabilities) {
    constexpr std::int32_t kDraws = 6'000'000;
    TRandom random(20261215);
    const TRunResult r = RunDraws(random, {2, 13, 24, 31, 38, 49}, kDraws, std::nullopt);
    ASSERT_EQ(r.drawsPerformed, static_cast<std::uint32_t>(kDraws));
    EXPECT_LT(test::ClassChiSquare(r), 40.0);
}

// Chi-square with 48 degrees of freedom: mean 48, standard deviation 9.8;
// 110 lies more than six deviations out.
double ChiSquare(const std::array<double, 50>& counts, double total) {
    const double expected = total / 49.0;
    double chi = 0.0;
    for (int n = 1; n <= 49; ++n) {
        const double d = counts[static_cast<std::size_t>(n)] - expected;
        chi += d * d / expected;
    }
    return chi;
}

// The single draws, value by value.
TEST(Statistics, DrawnAndSupplementaryNumbersAreUniform) {
    constexpr int kDraws = 3'000'000;
    TRandom random(99);
    std::array<double, 50> drawn{};
    std::array<double, 50> supplementary{};
    for (int i = 0; i < kDraws; ++i) {
        const TDraw d = DrawNumbers(random);
        d.numbers.ForEachAscending([&](int n) { ++drawn[static_cast<std::size_t>(n)]; });
        ++supplementary[d.supplementary];
    }
    EXPECT_EQ(drawn[0] + supplementary[0], 0.0);
    EXPECT_LT(ChiSquare(drawn, 6.0 * kDraws), 110.0);
    EXPECT_LT(ChiSquare(supplementary, kDraws), 110.0);
}

// The batched chain gives four values a half: each of the four places must
// be uniform on its own, and each value independent of the one before it,
// within a half and across halves. Chi-square with 48 degrees of freedom
// per place; over the 2401 pairs, 2400 degrees, standard deviation 69.3,
// 2816 six deviations out.
TEST(Statistics, ValuesAreUniformAtEveryPlaceOfAHalfAndInPairs) {
    constexpr int kValues = 20'000'000;
    TRandom random(20261216);
    std::array<std::array<double, 50>, kValuesPerHalf> byPlace{};
    std::vector<double> pairs(49 * 49, 0.0);
    std::uint32_t previous = random.NextValue();
    for (int i = 1; i < kValues; ++i) {
        const std::size_t place =
            kValuesPerHalf - 1 - static_cast<std::size_t>(random.ValuesLeft());
        const std::uint32_t v = random.NextValue();
        ++byPlace[place][v + 1];
        ++pairs[previous * 49 + v];
        previous = v;
    }
    for (const auto& counts : byPlace) {
        double total = 0.0;
        for (const double count : counts) {
            total += count;
        }
        EXPECT_LT(ChiSquare(counts, total), 110.0);
    }
    const double expected = (kValues - 1) / 2401.0;
    double chi = 0.0;
    for (const double count : pairs) {
        chi += (count - expected) * (count - expected) / expected;
    }
    EXPECT_LT(chi, 2816.0);
}

}  // namespace
}  // namespace quorx::engine
