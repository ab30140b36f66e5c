#pragma once

#include <bit>
#include <cstdint>

#include "logic/assert.h"

namespace quorx {

inline constexpr int kHighestNumber = 49;

// One flag for each lottery number 1 to 49, held as bit n of a 64-bit word.
// Walking the set bits from the low end visits the numbers in ascending
// order, which is how tips and draws come out sorted without any sorting.
class TNumberMarks {
public:
    constexpr TNumberMarks() = default;
    static constexpr TNumberMarks FromBits(std::uint64_t bits) { return TNumberMarks(bits); }

    // Precondition for the three below: 1 <= n <= 49.
    constexpr void Mark(int n) { bits_ |= Bit(n); }
    constexpr void Clear(int n) { bits_ &= ~Bit(n); }
    constexpr bool IsMarked(int n) const { return (bits_ & Bit(n)) != 0; }

    constexpr int Count() const { return std::popcount(bits_); }
    constexpr std::uint64_t Bits() const { return bits_; }

    // Numbers marked in both sets.
    constexpr TNumberMarks operator&(TNumberMarks other) const {
        return TNumberMarks(bits_ & other.bits_);
    }

    // Calls visit(n) for every marked n, ascending.
    template <class Visit>
    constexpr void ForEachAscending(Visit visit) const {
        for (std::uint64_t rest = bits_; rest != 0; rest &= rest - 1) {
            visit(std::countr_zero(rest));
        }
    }

    friend constexpr bool operator==(TNumberMarks, TNumberMarks) = default;

private:
    explicit constexpr TNumberMarks(std::uint64_t bits) : bits_(bits) {}
    static constexpr std::uint64_t Bit(int n) {
        QUORX_ASSERT(n >= 1 && n <= kHighestNumber);
        return std::uint64_t{1} << n;
    }

    std::uint64_t bits_ = 0;
};

}  // namespace quorx
