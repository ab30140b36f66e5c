#pragma once

#include <cstdint>

#include "logic/assert.h"
#include "logic/number_marks.h"

namespace quorx {

class TRandom;

inline constexpr int kDrawnNumbers = 6;

// One draw: six different numbers and a supplementary number that is none of them.
struct TDraw {
    TNumberMarks numbers;
    std::uint8_t supplementary = 0;

    friend constexpr bool operator==(const TDraw&, const TDraw&) = default;
};

// The draw rule, one value at a time: the first six different numbers are
// the draw's numbers, the next number different from all six is its
// supplementary number, and every repeat is simply passed over. Every
// scalar way of drawing (DrawNumbers, the draws the series loop walks and the
// batch kernels' reference) walks its values through this one rule.
class TDrawWalk {
public:
    // Precondition: 1 <= n <= 49, and the draw is not complete yet.
    // Effect: takes the value n; true once n completed the draw as its
    // supplementary number.
    constexpr bool Take(int n) {
        QUORX_ASSERT(n >= 1 && n <= kHighestNumber);
        QUORX_ASSERT(draw_.supplementary == 0);
        // Only the end of the draw branches: a repeat is marked already,
        // so marking it again and counting it as nothing new leaves the
        // draw as it is, with no branch on whether n repeats.
        const bool fresh = !draw_.numbers.IsMarked(n);
        if (fresh & (count_ == kDrawnNumbers)) {
            draw_.supplementary = static_cast<std::uint8_t>(n);
            return true;
        }
        draw_.numbers.Mark(n);
        count_ += fresh ? 1 : 0;
        return false;
    }

    // Precondition: Take() returned true.
    constexpr const TDraw& Draw() const {
        QUORX_ASSERT(draw_.supplementary != 0);
        return draw_;
    }

private:
    TDraw draw_;
    int count_ = 0;
};

// Effect: advances random by every value the draw used.
// A draw from uniform values 1 to 49, taken one at a time.
TDraw DrawNumbers(TRandom& random);

}  // namespace quorx
