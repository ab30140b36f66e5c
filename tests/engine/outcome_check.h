#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "logic/draw.h"
#include "logic/number_marks.h"

namespace quorx::test {

// Whether a draw is one: exactly six numbers 1 to 49, and a supplementary
// number 1 to 49 that is none of them.
constexpr bool IsValidDraw(const TDraw& draw) {
    constexpr std::uint64_t kNumbers = ((std::uint64_t{1} << kHighestNumber) - 1) << 1;
    const std::uint64_t bits = draw.numbers.Bits();
    return std::popcount(bits) == kDrawnNumbers && (bits & ~kNumbers) == 0 &&
           draw.supplementary >= 1 && draw.supplementary <= kHighestNumber &&
           !draw.numbers.IsMarked(draw.supplementary);
}

// C(n, k) for n up to 48 and k up to 6, by Pascal's triangle.
inline constexpr auto kPascal = [] {
    std::array<std::array<std::uint32_t, kDrawnNumbers + 1>, kHighestNumber> c{};
    for (std::size_t n = 0; n < c.size(); ++n) {
        c[n][0] = 1;
        for (std::size_t k = 1; k <= kDrawnNumbers && n > 0; ++k) {
            c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
        }
    }
    return c;
}();

// Precondition: IsValidDraw(draw).
// The draws numbered independently of the engine's order: the
// colexicographic rank of the six numbers among the 13,983,816 sets of
// six, times 43, plus the place of the supplementary number among the 43
// numbers not drawn. Every draw gets its own number below 601,304,088.
constexpr std::uint32_t CanonicalRank(const TDraw& draw) {
    std::uint32_t rank = 0;
    std::size_t i = 0;
    draw.numbers.ForEachAscending(
        [&](int n) { rank += kPascal[static_cast<std::size_t>(n - 1)][++i]; });
    const std::uint64_t below =
        draw.numbers.Bits() & ((std::uint64_t{1} << draw.supplementary) - 1);
    const int place = draw.supplementary - 1 - std::popcount(below);
    return rank * 43U + static_cast<std::uint32_t>(place);
}

}  // namespace quorx::test
