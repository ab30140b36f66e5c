// The draws as a whole, against the exact probabilities of the lottery.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "logic/engine/draw_stream.h"
#include "logic/random.h"
#include "logic/series.h"

namespace quorx {
namespace {

double Choose(int n, int k) {
    double result = 1.0;
    for (int i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

// P(class): k hits with probability C(6,k) C(43,6-k) / C(49,6); given k
// hits the supplementary number lies in the tip with probability (6-k)/43.
std::array<double, kHitClasses> ClassProbabilities() {
    std::array<double, kHitClasses> p{};
    for (int k = 0; k <= 6; ++k) {
        const double hits = Choose(6, k) * Choose(43, 6 - k) / Choose(49, 6);
        const double supplementary = (6.0 - k) / 43.0;
        p[static_cast<std::size_t>(k)] = hits * (1.0 - supplementary);
        if (k >= 3 && k <= 5) {
            p[static_cast<std::size_t>(k + 4)] = hits * supplementary;
        }
    }
    return p;
}

TEST(Statistics, ClassFrequenciesMatchTheExactProbabilities) {
    constexpr std::int32_t kDraws = 6'000'000;
    TRandom random(20261215);
    const TRunResult r = RunDraws(random, {2, 13, 24, 31, 38, 49}, kDraws, std::nullopt);
    ASSERT_EQ(r.drawsPerformed, static_cast<std::uint32_t>(kDraws));

    const auto p = ClassProbabilities();
    double classified = 0.0;
    std::uint64_t counted = 0;
    for (std::size_t c = 0; c < p.size(); ++c) {
        const double expected = p[c] * kDraws;
        const double sd = std::sqrt(kDraws * p[c] * (1.0 - p[c]));
        EXPECT_NEAR(r.counters[c], expected, 5.0 * sd + 3.0) << "class " << c;
        classified += p[c];
        counted += r.counters[c];
    }
    // Draws without a class: a supplementary hit with fewer than three hits.
    const double pNone = 1.0 - classified;
    const double unclassified = static_cast<double>(kDraws - counted);
    EXPECT_NEAR(unclassified, pNone * kDraws, 5.0 * std::sqrt(kDraws * pNone * (1.0 - pNone)));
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

TEST(Statistics, DrawnAndSupplementaryNumbersAreUniform) {
    constexpr int kDraws = 3'000'000;
    TRandom random(99);
    std::array<double, 50> drawn{};
    std::array<double, 50> supplementary{};
    engine::TDrawStream stream(random, 0);
    for (int i = 0; i < kDraws; ++i) {
        const TDraw d = stream.Next();
        d.numbers.ForEachAscending([&](int n) { ++drawn[static_cast<std::size_t>(n)]; });
        ++supplementary[d.supplementary];
    }
    EXPECT_EQ(drawn[0] + supplementary[0], 0.0);
    EXPECT_LT(ChiSquare(drawn, 6.0 * kDraws), 110.0);
    EXPECT_LT(ChiSquare(supplementary, kDraws), 110.0);
}

}  // namespace
}  // namespace quorx
