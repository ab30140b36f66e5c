// The percentage texts of the result table against an exact computation in
// integers.
//
// PercentText rounds the share to millionths as the 80-bit long double steps
// do, worked out in integers so that every platform gives the same. Away
// from a halfway case that always gives the correctly rounded millionth:
// the share's distance to the nearest half millionth is a multiple of
// 1/(2 * draws), so at least 2^-33 millionths, while the two roundings
// (ratio and scaling, 64-bit significands, values below 2^20) move it by
// less than 2^-43. Exactly halfway, though, those roundings decide the
// side: the scaled value stays exactly on the half only when the ratio's
// rounding error, times a million, is within half a unit in the last place
// of the scaled value; otherwise it lands a unit above or below and llrint
// rounds away from the tie, which need not be the even side (81 of 640 is
// 12.65625%, exactly halfway, and shows as 12.6563%). The side depends on
// the halfway value alone; about one in ninety of them goes the odd way.
// The model therefore takes the exact rounding off ties, and at a tie works
// out the two roundings of the long double steps bit for bit in integers.
//
// Input: byte 0 chooses how the two counts are formed, byte 1 the decimal
// separator, then two 32-bit numbers, low byte first (missing bytes are zero).

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "logic/result_rows.h"

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr std::uint64_t kMillion = 1000000;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

int BitWidth(U128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    const auto low = static_cast<std::uint64_t>(v);
    return high != 0 ? 64 + static_cast<int>(std::bit_width(high))
                     : static_cast<int>(std::bit_width(low));
}

// v / 2^shift rounded to the nearest integer, ties to even.
U128 ShiftRoundingToEven(U128 v, int shift) {
    if (shift == 0) {
        return v;
    }
    U128 quotient = v >> shift;
    const U128 rest = v & ((U128{1} << shift) - 1);
    const U128 half = U128{1} << (shift - 1);
    if (rest > half || (rest == half && (quotient & 1) != 0)) {
        ++quotient;
    }
    return quotient;
}

// llrint(count / draws * 1e6) as the x87 unit computes it with 64-bit
// significands and rounding to nearest even, each value held as an integer
// significand in [2^63, 2^64) times a power of two.
std::uint64_t LongDoubleSteps(std::uint64_t count, std::uint64_t draws) {
    if (count == 0) {
        return 0;
    }
    // ratio = significand * 2^-exponent; count <= draws keeps the exponent
    // at 63 or more, count >= 1 and draws < 2^32 at 96 or less.
    int exponent = 63;
    while ((U128{count} << exponent) < (U128{draws} << 63)) {
        ++exponent;
    }
    const U128 numerator = U128{count} << exponent;
    U128 significand = numerator / draws;
    const U128 remainder = numerator % draws;
    if (2 * remainder > draws || (2 * remainder == draws && (significand & 1) != 0)) {
        ++significand;
    }
    if (significand == (U128{1} << 64)) {
        significand >>= 1;
        --exponent;
    }
    // The product with a million is exact in 128 bits; round it back to 64.
    const U128 product = significand * kMillion;
    int dropped = BitWidth(product) - 64;
    U128 scaled = ShiftRoundingToEven(product, dropped);
    if (scaled == (U128{1} << 64)) {
        scaled >>= 1;
        ++dropped;
    }
    // scaled * 2^(dropped - exponent), to the nearest integer.
    return static_cast<std::uint64_t>(ShiftRoundingToEven(scaled, exponent - dropped));
}

// The share in millionths: exactly rounded, except that a tie goes where
// the long double steps take it.
std::uint64_t ModelMillionths(std::uint64_t count, std::uint64_t draws) {
    const std::uint64_t product = count * kMillion;
    const std::uint64_t quotient = product / draws;
    const std::uint64_t remainder = product % draws;
    const std::uint64_t steps = LongDoubleSteps(count, draws);
#if LDBL_MANT_DIG == 64
    // Where long double is the x87 format, the steps themselves.
    Check(steps ==
          static_cast<std::uint64_t>(std::llrint(static_cast<long double>(count) /
                                                 static_cast<long double>(draws) * 1000000.0L)));
#endif
    if (2 * remainder == draws) {
        Check(steps == quotient || steps == quotient + 1);
        return steps;
    }
    const std::uint64_t exact = 2 * remainder > draws ? quotient + 1 : quotient;
    // Off ties the bit-exact steps must agree with the exact rounding too,
    // or the argument above is wrong.
    Check(steps == exact);
    return exact;
}

std::string ModelText(std::uint64_t millionths, std::string_view separator) {
    std::string text = std::to_string(millionths / 10000);
    if (const std::uint64_t fraction = millionths % 10000; fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, 4 - digits.size(), '0');
        digits.erase(digits.find_last_not_of('0') + 1);
        text += separator;
        text += digits;
    }
    text += '%';
    return text;
}

std::uint32_t ReadUint32(const std::uint8_t* data, std::size_t size, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (at + i < size) {
            value |= std::uint32_t{data[at + i]} << (8 * i);
        }
    }
    return value;
}

struct Share {
    std::uint64_t count;
    std::uint64_t draws;
};

// Every exact tie is count/draws = (2q + 1) / 2000000 for some millionth q,
// that fraction in lowest terms times some factor.
Share Tie(std::uint32_t a, std::uint32_t b) {
    std::uint64_t numerator = 2 * (a % kMillion) + 1;
    std::uint64_t denominator = 2 * kMillion;
    while (numerator % 5 == 0 && denominator % 5 == 0) {
        numerator /= 5;
        denominator /= 5;
    }
    const std::uint64_t factor = 1 + b % (UINT32_MAX / denominator);
    return {numerator * factor, denominator * factor};
}

Share ShareFromInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t mode = size > 0 ? data[0] : 0;
    const std::uint32_t a = ReadUint32(data, size, 2);
    const std::uint32_t b = ReadUint32(data, size, 6);
    switch (mode % 3) {
        case 1:
            return Tie(a, b);
        case 2: {
            // Next to a tie: one of the two counts one off.
            Share s = Tie(a, b);
            switch ((mode / 3) % 4) {
                case 0:
                    s.count += s.count < s.draws ? 1 : 0;
                    break;
                case 1:
                    s.count -= s.count > 0 ? 1 : 0;
                    break;
                case 2:
                    s.draws += s.draws < UINT32_MAX ? 1 : 0;
                    break;
                default:
                    s.draws -= s.draws > s.count && s.draws > 1 ? 1 : 0;
                    break;
            }
            return s;
        }
        default: {
            // Any pair, folded into count <= draws, draws >= 1; a pair that
            // already is one stays as it is.
            const std::uint64_t draws = b == 0 ? 1 : b;
            return {a % (draws + 1), draws};
        }
    }
}

constexpr std::array<std::string_view, 3> kSeparators = {".", ",", "\xd9\xab"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Share share = ShareFromInput(data, size);
    const std::string_view separator = kSeparators[(size > 1 ? data[1] : 0) % kSeparators.size()];
    Check(share.count <= share.draws && share.draws >= 1 && share.draws <= UINT32_MAX);

    const quorx::TShortText text =
        quorx::PercentText(static_cast<std::uint32_t>(share.count),
                           static_cast<std::uint32_t>(share.draws), separator);
    Check(text.View() == ModelText(ModelMillionths(share.count, share.draws), separator));
    return 0;
}
