#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "logic/draw.h"
#include "logic/number_marks.h"
#include "logic/tip.h"

namespace quorx::engine {

// The outcomes of a draw numbered for one tip (outcomes.h): a bijection
// between the numbers below kOutcomes and the draws (six numbers, and the
// supplementary number among the 43 left), in which the numbers of each
// kind of outcome against the tip form the kind's range.
//
// Within a kind of h hits, the rank of a number in its range is read in
// mixed radix: which h of the tip's six numbers are drawn (one of
// C(6, h)), which 6 - h of the 43 other numbers (one of C(43, 6 - h)), and
// then the supplementary number's place among those the kind allows (the
// 6 - h tip numbers not drawn, or the 37 + h other numbers not drawn). The
// subsets are numbered in colexicographic order, the combinatorial number
// system.
class TTipOutcomes {
public:
    // Precondition: tip is complete.
    explicit TTipOutcomes(const TTip& tip);

    // Precondition: u < kOutcomes.
    // The draw numbered u.
    TDraw Draw(std::uint32_t u) const;

private:
    static constexpr int kOthers = kHighestNumber - kTipSlots;

    // The draw of the given rank within the kind; each kind's radices are
    // constants of its own instance.
    template <std::size_t kKind>
    TDraw DrawOfKind(std::uint32_t rank) const;

    // The tip's numbers and the others, each ascending.
    std::array<std::uint8_t, kTipSlots> tip_{};
    std::array<std::uint8_t, kOthers> others_{};
};

}  // namespace quorx::engine
