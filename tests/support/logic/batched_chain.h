#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "logic/value_chain.h"

namespace quorx::test {

// Several exactly uniform bounded values from one random word, by the
// multiplication chain of N. Brackett-Rozinsky and D. Lemire, "Batched
// Ranged Random Integer Generation" (Software: Practice and Experience,
// 2024).
//
// For a uniform W-bit word x and bounds b1 ... bk with P = b1 * ... * bk
// <= 2^W: multiply x by b1; the high W bits of the product are v1, the low
// W bits the residue r1; multiply r1 by b2 for v2 and r2, and so on. The
// digits (v1, ..., vk) read in mixed radix are floor(x * P / 2^W) and rk is
// x * P mod 2^W, so every tuple of values comes from floor(2^W / P) or one
// more words. Rejecting exactly the words whose rk lies below 2^W mod P
// leaves each tuple floor(2^W / P) words: the k values are then exactly
// uniform and independent. A rejected word yields no values at all.
//
// The chain for any word width up to 32 bits and any bounds, so that the
// tests can prove it over every word of small widths; the program's rule
// (value_chain.h) is the chain at 32 bits and four bounds of 49, as
// asserted at the end.

// Precondition: 1 <= W <= 32.
template <int W>
inline constexpr std::uint64_t kWords = std::uint64_t{1} << W;

template <std::size_t K>
using TBounds = std::array<std::uint64_t, K>;

template <std::size_t K>
struct TChain {
    std::array<std::uint32_t, K> values{};
    std::uint32_t residue = 0;  // rk

    friend constexpr bool operator==(const TChain&, const TChain&) = default;
};

// Precondition: every bound at least 1, their product at most 2^W.
template <std::size_t K>
constexpr std::uint64_t ChainProduct(const TBounds<K>& bounds) {
    std::uint64_t product = 1;
    for (const std::uint64_t b : bounds) {
        product *= b;
    }
    return product;
}

// 2^W mod P: the words whose final residue lies below it are rejected.
template <int W>
constexpr std::uint64_t ChainThreshold(std::uint64_t product) {
    return kWords<W> % product;
}

// Precondition: x < 2^W; bounds as for ChainProduct.
// The values and the final residue of x, rejected or not.
template <int W, std::size_t K>
constexpr TChain<K> RunChain(std::uint32_t x, const TBounds<K>& bounds) {
    TChain<K> chain;
    std::uint64_t residue = x;
    for (std::size_t k = 0; k < K; ++k) {
        const std::uint64_t m = residue * bounds[k];
        chain.values[k] = static_cast<std::uint32_t>(m >> W);
        residue = m & (kWords<W> - 1);
    }
    chain.residue = static_cast<std::uint32_t>(residue);
    return chain;
}

// Whether a chain with final residue rk keeps its values. The threshold is
// below P, so it needs working out only for the rare residues below P.
template <int W>
constexpr bool ChainAccepts(std::uint32_t residue, std::uint64_t product) {
    return residue >= product || residue >= ChainThreshold<W>(product);
}

// Precondition: as for RunChain.
// The k values of x, or none if the rule rejects x.
template <int W, std::size_t K>
constexpr std::optional<std::array<std::uint32_t, K>> ChainValues(std::uint32_t x,
                                                                  const TBounds<K>& bounds) {
    const TChain<K> chain = RunChain<W>(x, bounds);
    if (!ChainAccepts<W>(chain.residue, ChainProduct(bounds))) {
        return std::nullopt;
    }
    return chain.values;
}

// The program's chain: four values below 49 from each 32-bit half.
inline constexpr TBounds<kValuesPerHalf> kHalfBounds = {kHighestNumber, kHighestNumber,
                                                        kHighestNumber, kHighestNumber};
static_assert(ChainProduct(kHalfBounds) == kHalfProduct);
static_assert(ChainThreshold<kHalfBits>(kHalfProduct) == kHalfThreshold);

}  // namespace quorx::test
