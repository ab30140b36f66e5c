#pragma once

#include <cstdint>

#include "logic/assert.h"
#include "logic/evaluation.h"

namespace quorx {

// C(n, k), exact for the small arguments a lottery needs.
constexpr std::uint64_t Binomial(int n, int k) {
    if (k < 0 || k > n) {
        return 0;
    }
    std::uint64_t result = 1;
    for (int i = 1; i <= k; ++i) {
        // Each partial product is itself a binomial coefficient, so the
        // division is exact.
        result = result * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    }
    return result;
}

// The ways to draw six numbers, and the numbers left for the supplementary one.
inline constexpr std::uint64_t kSixOutOf49 = Binomial(kHighestNumber, kDrawnNumbers);
inline constexpr int kLeftForSupplementary = kHighestNumber - kDrawnNumbers;

// The chance of something in one draw: `favourable` of the `outcomes`
// equally likely draws (six numbers, then the supplementary number among
// the 43 left).
struct TOdds {
    std::uint64_t favourable = 0;
    std::uint64_t outcomes = kSixOutOf49 * kLeftForSupplementary;

    double Probability() const {
        return static_cast<double>(favourable) / static_cast<double>(outcomes);
    }
    // How many of C(49, 6) draws fall in the class on average; whole for
    // every class, since the 43 choices of the supplementary number divide
    // each count.
    std::uint64_t PerSixOutOf49() const { return favourable / kLeftForSupplementary; }
    // The mean number of draws up to and including the first one that
    // falls in the class: 1 / probability.
    double MeanDrawsUntilFirst() const {
        return static_cast<double>(outcomes) / static_cast<double>(favourable);
    }

    friend constexpr bool operator==(const TOdds&, const TOdds&) = default;
};

// Precondition: 0 <= hits <= 6.
// How many of the outcomes (six numbers, then the supplementary number
// among the 43 left) have `hits` of a complete tip's numbers among the six
// and the supplementary number in the tip or not, by counting: hits of the
// tip's six among the drawn and 6 - hits of the other 43, then the
// supplementary number among the 43 numbers not drawn, of which 6 - hits
// are in the tip.
constexpr std::uint64_t OutcomesWith(int hits, bool supplementaryHit) {
    QUORX_ASSERT(hits >= 0 && hits <= kDrawnNumbers);
    const std::uint64_t sixDrawn = Binomial(kDrawnNumbers, hits) *
                                   Binomial(kHighestNumber - kDrawnNumbers, kDrawnNumbers - hits);
    const int tipLeft = kDrawnNumbers - hits;
    const int supplementaryChoices = supplementaryHit ? tipLeft : kLeftForSupplementary - tipLeft;
    return sixDrawn * static_cast<std::uint64_t>(supplementaryChoices);
}

// The chance per draw of a hit class against any complete tip.
constexpr TOdds HitClassOdds(THitClass hitClass) {
    const bool supplementaryHit = hitClass >= 7;
    const int hits = supplementaryHit ? hitClass - 4 : hitClass;
    return {OutcomesWith(hits, supplementaryHit)};
}

}  // namespace quorx
