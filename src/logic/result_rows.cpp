#include "logic/result_rows.h"

#include <bit>
#include <charconv>

#include "logic/assert.h"

namespace quorx {

std::array<std::uint32_t, kResultRows> ResultRowCounts(const TRunResult& result) {
    const THitCounters& c = result.counters;
    return {result.drawsPerformed, c[3], c[7], c[4], c[8], c[5], c[9], c[6]};
}

TShortText CountText(std::uint32_t count) {
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr;
    TShortText text;
    text.Append({digits.data(), static_cast<std::size_t>(end - digits.data())});
    return text;
}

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

}  // namespace

std::uint64_t PercentMillionths(std::uint32_t count, std::uint32_t draws) {
    QUORX_ASSERT(draws >= 1 && count <= draws);
    if (count == 0) {
        return 0;
    }
    // The ratio to a 64-bit significand: ratio = significand * 2^-exponent
    // with significand in [2^63, 2^64). count <= draws < 2^32 keeps the
    // exponent within 63 to 95, so count << exponent fits in 128 bits.
    int exponent = 63;
    while ((U128{count} << exponent) < (U128{draws} << 63)) {
        ++exponent;
    }
    const U128 numerator = U128{count} << exponent;
    U128 significand = numerator / draws;
    const U128 twiceRest = 2 * (numerator % draws);
    if (twiceRest > draws || (twiceRest == draws && (significand & 1) != 0)) {
        ++significand;
    }
    if (significand == (U128{1} << 64)) {
        significand >>= 1;
        --exponent;
    }
    // Times a million, exact in 128 bits, then back to a 64-bit significand:
    // scaled * 2^(dropped - exponent).
    const U128 product = significand * 1000000U;
    int dropped = BitWidth(product) - 64;
    U128 scaled = ShiftRoundingToEven(product, dropped);
    if (scaled == (U128{1} << 64)) {
        scaled >>= 1;
        ++dropped;
    }
    // The value lies below 2^20 while its significand holds 64 bits, so the
    // shift is always at least 1: llrint's rounding.
    return static_cast<std::uint64_t>(ShiftRoundingToEven(scaled, exponent - dropped));
}

TShortText PercentText(std::uint32_t count, std::uint32_t draws, std::string_view separator) {
    // millionths / 10^4 with at most four decimals, written as the general
    // format with 15 significant digits writes it: no trailing zeros, no
    // separator for a whole number.
    const std::uint64_t millionths = PercentMillionths(count, draws);
    TShortText text = CountText(static_cast<std::uint32_t>(millionths / 10000));
    std::uint64_t fraction = millionths % 10000;
    if (fraction != 0) {
        int digits = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        std::array<char, 4> decimals{};
        for (int i = digits - 1; i >= 0; --i) {
            decimals[static_cast<std::size_t>(i)] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        text.Append(separator);
        text.Append({decimals.data(), static_cast<std::size_t>(digits)});
    }
    text.Append("%");
    return text;
}

TShortText HitText(const TEvaluation& evaluation) {
    TShortText text = CountText(static_cast<std::uint32_t>(evaluation.hits));
    text.Append(evaluation.supplementaryHit ? " Treffer + Zz." : " Treffer");
    return text;
}

}  // namespace quorx
