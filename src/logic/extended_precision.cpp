#include "logic/extended_precision.h"

#include <bit>
#include <cmath>

#include "logic/assert.h"

namespace quorx {
namespace {

__extension__ using U128 = unsigned __int128;

// v / 2^shift, rounded to nearest, ties to even; shift >= 1.
U128 ShiftRoundingToEven(U128 v, int shift) {
    const U128 quotient = v >> shift;
    const U128 rest = v & ((U128{1} << shift) - 1);
    const U128 half = U128{1} << (shift - 1);
    const bool up = rest > half || (rest == half && (quotient & 1) != 0);
    return up ? quotient + 1 : quotient;
}

int BitWidth(U128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return static_cast<int>(high != 0 ? 64 + std::bit_width(high)
                                      : std::bit_width(static_cast<std::uint64_t>(v)));
}

// A significand that rounding carried to 2^bits, one bit back down.
TExtended Normalised(U128 significand, int exponent, int bits) {
    if (significand == (U128{1} << bits)) {
        significand >>= 1;
        --exponent;
    }
    return {static_cast<std::uint64_t>(significand), exponent};
}

}  // namespace

TExtended ExtendedQuotient(std::uint32_t a, std::uint32_t b) {
    QUORX_ASSERT(a >= 1 && a <= b);
    // a << exponent / b in [2^63, 2^64): a <= b < 2^32 keeps the exponent
    // within 63 to 95, so a << exponent fits in 128 bits.
    int exponent = 63;
    while ((U128{a} << exponent) < (U128{b} << 63)) {
        ++exponent;
    }
    const U128 numerator = U128{a} << exponent;
    U128 significand = numerator / b;
    const U128 twiceRest = 2 * (numerator % b);
    if (twiceRest > b || (twiceRest == b && (significand & 1) != 0)) {
        ++significand;
    }
    return Normalised(significand, exponent, 64);
}

TExtended ExtendedProduct(TExtended x, std::uint32_t factor) {
    QUORX_ASSERT(factor >= 1);
    // Exact in 128 bits, then back to a 64-bit significand.
    const U128 product = U128{x.significand} * factor;
    const int dropped = BitWidth(product) - 64;
    if (dropped <= 0) {
        return {static_cast<std::uint64_t>(product), x.exponent};
    }
    return Normalised(ShiftRoundingToEven(product, dropped), x.exponent - dropped, 64);
}

std::uint64_t RoundedToInteger(TExtended x) {
    // Below 2^63 with a 64-bit significand, the shift is at least 1.
    QUORX_ASSERT(x.exponent >= 1);
    return static_cast<std::uint64_t>(ShiftRoundingToEven(x.significand, x.exponent));
}

double RoundedToDouble(TExtended x) {
    // 64 significant bits to a double's 53; the scaling by a power of two
    // is exact.
    constexpr int kDropped = 64 - 53;
    const TExtended rounded =
        Normalised(ShiftRoundingToEven(x.significand, kDropped), x.exponent - kDropped, 53);
    return std::ldexp(static_cast<double>(rounded.significand), -rounded.exponent);
}

}  // namespace quorx
