#pragma once

#include <cstdint>

#include "logic/assert.h"
#include "logic/random.h"

namespace quorx::test {

// Uniform integers below a bound n from the generator's 32-bit halves, by
// D. Lemire's multiply-and-reject ("Fast Random Integer Generation in an
// Interval", ACM Transactions on Modeling and Computer Simulation, 2019),
// one value a half: the floor the series are held to in the benchmarks
// (the values of a draw taken one at a time), and values below any bound
// the tests choose.
//
// The half x times n has its value, floor(x * n / 2^32), in its high 32
// bits. Each value comes from floor(2^32 / n) or one more halves; the
// halves whose product has its low 32 bits below 2^32 mod n are exactly one
// too many for their value, so rejecting them leaves every value below n
// exactly floor(2^32 / n) halves. With n a constant the threshold is one
// too, and the rejection costs one comparison.

// Precondition: n >= 1.
// 2^32 mod n: halves whose product's low half lies below it are rejected.
constexpr std::uint32_t RejectThreshold(std::uint32_t n) {
    QUORX_ASSERT(n >= 1);
    return static_cast<std::uint32_t>(-n) % n;
}

// Precondition: n >= 1.
// One half under the rule: the product of the half and n.
class TBoundedHalf {
public:
    constexpr TBoundedHalf(std::uint32_t half, std::uint32_t n)
        : product_(std::uint64_t{half} * n), threshold_(RejectThreshold(n)) {}

    // Below n, whether accepted or not.
    constexpr std::uint32_t Value() const { return static_cast<std::uint32_t>(product_ >> 32); }
    constexpr bool Accepted() const { return Residue() >= threshold_; }

private:
    // The product's low half, which decides the rejection.
    constexpr std::uint32_t Residue() const { return static_cast<std::uint32_t>(product_); }

    std::uint64_t product_;
    std::uint32_t threshold_;
};

// Precondition: n >= 1.
// Effect: takes the generator's next half, or more while they are
// rejected; the chain's values left of its current half stay for
// NextValue().
// A uniform integer 0 to n - 1.
constexpr std::uint32_t Below(TRandom& random, std::uint32_t n) {
    TBoundedHalf taken(random.NextHalf(), n);
    while (!taken.Accepted()) {
        taken = TBoundedHalf(random.NextHalf(), n);
    }
    return taken.Value();
}

}  // namespace quorx::test
