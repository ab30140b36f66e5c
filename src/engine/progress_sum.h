#pragma once

#include <cstdint>

namespace quorx::engine {

// A running double sum of one step, `sum = sum + step` once per draw, with
// the additions that follow one another at a constant increment taken
// many at once: the sum after any number of additions, and how many of
// them keep it below a bound, exactly as the additions one by one give
// them.
//
// Between two powers of two the doubles lie a constant distance apart, one
// ulp, and the sum p = P ulp plus the step s = (F + f) ulp, with F whole
// and 0 <= f < 1, rounds to P + F or P + F + 1: the same one for every P
// while f is not one half, and in the tie f = 1/2 the even one, which
// after the first such addition always lies the same distance on. So once
// the sum is the result of an addition within its binade, every further
// addition adds the same D ulps, as long as the exact sum stays below the
// binade's top. Only the first addition into a binade is made as it is.
// The subnormals and the lowest binade, one ulp apart throughout, count
// as one.
class TProgressSum {
public:
    // Precondition: sum >= 0 and step > 0, both finite.
    TProgressSum(double sum, double step);

    double Sum() const { return sum_; }

    // Effect: adds the step `count` times.
    void Add(std::uint64_t count);

    // Precondition: bound is not a NaN.
    // How many additions, at most `most`, keep the sum below bound: the
    // additions up to the first whose sum is bound or more.
    std::uint64_t AdditionsBelow(double bound, std::uint64_t most) const;

private:
    double sum_;
    double step_;
};

}  // namespace quorx::engine
