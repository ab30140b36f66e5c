#pragma once

#include <cstdint>

#include "logic/assert.h"

namespace quorx {

// Two uniform integers below a bound n from one random word, by the
// multiplication chain of N. Brackett-Rozinsky and D. Lemire, "Batched
// Ranged Random Integer Generation" (Software: Practice and Experience,
// 2024).
//
// The W-bit word x times n has the first value in its high W bits and a
// residue in its low W bits; the residue times n has the second value in
// its high W bits and the final residue in its low ones. Read as
// first * n + second, the pair is floor(x * n^2 / 2^W), and the final
// residue is x * n^2 mod 2^W, so each pair comes from floor(2^W / n^2) or
// one more words. Rejecting exactly the words whose final residue lies
// below 2^W mod n^2 leaves each pair floor(2^W / n^2) words: the two values
// are then exactly uniform and independent. A rejected word gives neither.
//
// The program takes its series' outcomes so, two from each 64-bit output
// of the generator; at their bound of 601,304,088 one output in 2,700 is
// rejected. The narrower words are there so that the tests can prove the
// rule over every word.
template <typename Word>
struct TWiderThan;
template <>
struct TWiderThan<std::uint16_t> {
    using Type = std::uint32_t;
};
template <>
struct TWiderThan<std::uint32_t> {
    using Type = std::uint64_t;
};
template <>
struct TWiderThan<std::uint64_t> {
    __extension__ using Type = unsigned __int128;
};

template <typename Word>
class TPairRule {
public:
    using Wide = typename TWiderThan<Word>::Type;
    static constexpr int kBits = 8 * sizeof(Word);

    // One word under the rule.
    struct TPair {
        Word first;
        Word second;
        bool accepted;
    };

    // Precondition: n >= 1 and n * n <= 2^W.
    constexpr explicit TPairRule(Word n) : n_(n), threshold_(Threshold(n)) {}

    constexpr Word Bound() const { return n_; }
    // 2^W mod n^2: a word whose final residue lies below it is rejected.
    constexpr Word RejectThreshold() const { return threshold_; }

    // The values of x, below the bound, whether accepted or not.
    constexpr TPair Apply(Word x) const {
        const Wide first = Wide{x} * n_;
        const Wide second = Wide{static_cast<Word>(first)} * n_;
        return {static_cast<Word>(first >> kBits), static_cast<Word>(second >> kBits),
                static_cast<Word>(second) >= threshold_};
    }

private:
    static constexpr Word Threshold(Word n) {
        QUORX_ASSERT(n >= 1);
        QUORX_ASSERT(Wide{n} * n <= (Wide{1} << kBits));
        const Wide square = Wide{n} * n;
        return static_cast<Word>(((Wide{1} << kBits) % square));
    }

    Word n_;
    Word threshold_;
};

}  // namespace quorx
