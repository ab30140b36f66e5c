#pragma once

#include <cstdint>

namespace quorx::test {

// The progress sum as a series' loop adds it, one addition a draw: what
// the engine's sum in stretches is held to.

// The sum after `count` additions of the step.
inline double NaiveSum(double sum, double step, std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        sum = sum + step;
    }
    return sum;
}

// How many additions, at most `most`, keep the sum below bound.
inline std::uint64_t NaiveAdditionsBelow(double sum, double step, double bound,
                                         std::uint64_t most) {
    std::uint64_t made = 0;
    for (; made < most; ++made) {
        sum = sum + step;
        if (!(sum < bound)) {
            break;
        }
    }
    return made;
}

}  // namespace quorx::test
