// The draws as a whole, against the exact probabilities of the lottery.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/draw_stream.h"
#include "engine/run_draws.h"
#include "logic/random.h"
#include "logic/value_chain.h"
#include "support/engine/stream_draws.h"

namespace quorx::engine {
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

    // All eleven outcomes at once: chi-square with 10 degrees of freedom,
    // mean 10; above 40 one time in 60,000.
    double chi =
        (unclassified - pNone * kDraws) * (unclassified - pNone * kDraws) / (pNone * kDraws);
    for (std::size_t c = 0; c < p.size(); ++c) {
        const double d = r.counters[c] - p[c] * kDraws;
        chi += d * d / (p[c] * kDraws);
    }
    EXPECT_LT(chi, 40.0);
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
    TDrawStream stream(random, 0);
    for (int i = 0; i < kDraws; ++i) {
        const TDraw d = test::NextDraw(stream);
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
