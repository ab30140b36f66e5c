#pragma once

#include <cstdint>

namespace quorx {

// The steps the results are defined by, in 80-bit extended precision (a
// 64-bit significand, each step rounded to nearest, ties to even), worked
// out in integers: every platform gets the same results, whatever its own
// long double (the x87 format on x86, a 113-bit one on arm64 and s390x, a
// plain double on others).
//
// A value is significand * 2^-exponent with the significand in [2^63, 2^64).
struct TExtended {
    std::uint64_t significand;
    int exponent;
};

// Precondition: 1 <= a <= b < 2^32.
// a / b, rounded to a 64-bit significand.
TExtended ExtendedQuotient(std::uint32_t a, std::uint32_t b);

// Precondition: factor >= 1.
// x * factor, rounded to a 64-bit significand.
TExtended ExtendedProduct(TExtended x, std::uint32_t factor);

// Precondition: x below 2^63.
// x rounded to an integer, nearest, ties to even (llrint).
std::uint64_t RoundedToInteger(TExtended x);

// Precondition: x within the normal range of a double.
// x rounded to a double, nearest, ties to even.
double RoundedToDouble(TExtended x);

}  // namespace quorx
