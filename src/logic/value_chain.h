#pragma once

#include <cstddef>
#include <cstdint>

#include "logic/number_marks.h"

namespace quorx {

// How the generator's outputs become the values 0 to 48 that tips and
// single draws take: four from each 32-bit half, by the multiplication chain of
// N. Brackett-Rozinsky and D. Lemire, "Batched Ranged Random Integer
// Generation" (Software: Practice and Experience, 2024).
//
// The half x times 49 gives the first value in its high 32 bits and a
// residue in its low 32 bits; the residue times 49 gives the second value
// and the next residue, and so on. The four values read in base 49 are
// floor(x * 49^4 / 2^32) and the final residue is x * 49^4 mod 2^32, so
// each tuple of values comes from 745 or 746 halves. Rejecting exactly the
// halves whose final residue lies below 2^32 mod 49^4 leaves each tuple
// 745 halves: the four values are then exactly uniform and independent. A
// rejected half gives no value at all.
//
// A half is rejected with probability 190551 / 2^32 = 4.4e-5; three values
// a half would reject 1.7e-5, five 1.35e-2.
inline constexpr int kHalfBits = 32;
inline constexpr std::size_t kValuesPerHalf = 4;
inline constexpr std::uint64_t kHalfProduct = [] {
    std::uint64_t product = 1;
    for (std::size_t k = 0; k < kValuesPerHalf; ++k) {
        product *= kHighestNumber;
    }
    return product;
}();
// 2^32 mod 49^4: a half whose final residue lies below it is rejected.
inline constexpr auto kHalfThreshold =
    static_cast<std::uint32_t>((std::uint64_t{1} << kHalfBits) % kHalfProduct);
static_assert(kHalfProduct == 5764801 && kHalfThreshold == 190551);

// Whether the half keeps its four values. Its final residue is
// x * 49^4 mod 2^32, so one multiplication settles it before any value is
// taken.
constexpr bool HalfAccepted(std::uint32_t half) {
    return static_cast<std::uint32_t>(half * kHalfProduct) >= kHalfThreshold;
}

// One step of the chain: the next value of a half, 0 to 48, and in residue
// what is left for the values after it.
constexpr std::uint32_t NextChainValue(std::uint32_t& residue) {
    const std::uint64_t m = std::uint64_t{residue} * kHighestNumber;
    residue = static_cast<std::uint32_t>(m);
    return static_cast<std::uint32_t>(m >> kHalfBits);
}

}  // namespace quorx
