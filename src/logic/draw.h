#pragma once

#include <cstdint>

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

// Effect: advances random by every value the draw used.
// A draw from uniform values 1 to 49, taken one at a time: the first six
// different numbers are the draw's numbers, the next number different from
// all six is its supplementary number, and every repeat is simply passed
// over.
TDraw DrawNumbers(TRandom& random);

}  // namespace quorx
