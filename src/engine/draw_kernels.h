#pragma once

#include <cstdint>

namespace quorx::engine {

// The batch work behind the series loop, in one implementation per
// instruction set. Every implementation gives exactly the same bytes; the
// faster ones only do more positions per instruction.
//
// A batch is a run of entries, the numbers 1 to 49 of the batched source
// (value_producers.h) in stream order. For every position p of a batch the
// kernels work out the draw that would start at p, if it takes at most
// kFastDrawLength entries: its length and its evaluation code against the
// tip, and the length of that draw and the next one together. Every other
// draw is left to the caller to walk entry by entry, marked by length 0.
struct TDrawKernels {
    // Entries read before position 0 and after the last position: the
    // caller keeps them readable, the ones before 0 holding 0, so that the
    // vectors need no special first or last round.
    static constexpr int kLookBehind = 8;
    static constexpr int kLookAhead = 96;
    static constexpr int kMaxEntries = 2048 + 8;
    static constexpr int kFastDrawLength = 9;
    // A pair of measured draws takes at least twice the seven entries of
    // the shortest draw; one measured draw alone at most nine.
    static constexpr int kBothMeasured = 14;
    static_assert(kFastDrawLength < kBothMeasured);

    const char* name;

    // Plain pointers rather than spans: the vector units are compiled for
    // other instruction sets and share no inline library code with the rest.

    // Precondition: entry[0, entries) holds numbers 1 to 49, entries at most
    // kMaxEntries, with the look-behind and look-ahead above readable and
    // the look-behind holding 0; length, pair and code have room for
    // entries + kLookAhead bytes.
    // Effect: for p from 0 to entries,
    // length[p] is 7, 8 or 9 where the draw at p takes that many entries,
    // else 0: a longer draw, or p among the last eight positions and the
    // end, whose draw might run past the batch;
    // pair[p] is length[p] + length[p + length[p]] where length[p] is not
    // 0, else 0: what the draw at p and the one after it take together,
    // at least kBothMeasured exactly where both are measured;
    // code[p] is the draw's EvaluationCode against tipBits where length[p]
    // is not 0.
    void (*markDraws)(const std::uint8_t* entry, int entries, std::uint64_t tipBits,
                      std::uint8_t* length, std::uint8_t* pair, std::uint8_t* code);

    // markDraws, its preconditions checked before and the lengths and pairs
    // the series loop steps by checked after, in the checked builds. Out
    // of line, in a unit of the build's baseline.
    void MarkDraws(const std::uint8_t* entry, int entries, std::uint64_t tipBits,
                   std::uint8_t* length, std::uint8_t* pair, std::uint8_t* code) const;
};

}  // namespace quorx::engine
