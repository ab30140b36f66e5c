#pragma once

#include <cstdint>

#include "logic/assert.h"
#include "logic/random.h"

namespace quorx::test {

// 2^32 mod n: products whose low half lies below it are rejected.
constexpr std::uint32_t RejectThreshold(std::uint32_t n) {
    return static_cast<std::uint32_t>(-n) % n;
}

// Precondition: n >= 1.
// Effect: takes the generator's next half, or more if rejected; the values
// left of its current half stay for NextValue().
// A uniform integer 0 to n - 1 by D. Lemire's multiply-and-reject, one half
// a value: for bounds the tests choose, and for the benchmarks' floor. The
// program itself takes its values four to a half from the chain.
constexpr std::uint32_t Below(TRandom& random, std::uint32_t n) {
    QUORX_ASSERT(n >= 1);
    std::uint64_t m = std::uint64_t{random.NextHalf()} * n;
    if (static_cast<std::uint32_t>(m) < n) {
        const std::uint32_t threshold = RejectThreshold(n);
        while (static_cast<std::uint32_t>(m) < threshold) {
            m = std::uint64_t{random.NextHalf()} * n;
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

}  // namespace quorx::test
