#pragma once

#include <cstdint>
#include <span>

#include "logic/number_marks.h"
#include "logic/random.h"

namespace quorx::engine {

// 2^32 mod 49: a half whose product with 49 has a low half below this is
// rejected by the uniform reduction.
inline constexpr std::uint32_t kRejectThreshold = TRandom::RejectThreshold(kHighestNumber);

// The entry of a half: the number it gives, or 0 where the reduction rejects it.
constexpr std::uint8_t EntryOf(std::uint32_t half) {
    const std::uint64_t product = std::uint64_t{half} * kHighestNumber;
    return static_cast<std::uint32_t>(product) >= kRejectThreshold
               ? static_cast<std::uint8_t>((product >> 32) + 1)
               : std::uint8_t{0};
}

// The batch work behind the series loop, in one implementation per
// instruction set. Every implementation gives exactly the same bytes; the
// faster ones only do more positions per instruction.
//
// A batch is a run of entries, one per 32-bit half of the generator's
// outputs in stream order: the number the half gives, or 0 where the uniform
// reduction rejects the half. For every position p of a clean batch (one
// without a 0) the kernels work out the draw that would start at p, if it
// takes at most kFastDrawLength entries: its length and its evaluation code
// against the tip. Everything else is left to the caller's exact loop,
// marked by length 0.
struct TDrawKernels {
    // Entries read before position 0 and after the last position: the
    // caller keeps them readable, the ones before 0 holding 0, so that the
    // vectors need no special first or last round.
    static constexpr int kLookBehind = 8;
    static constexpr int kLookAhead = 96;
    static constexpr int kMaxEntries = 2048 + 1;
    static constexpr int kFastDrawLength = 9;

    const char* name;

    // Plain pointers rather than spans: the vector units are compiled for
    // other instruction sets and share no inline library code with the rest.

    // Precondition: outputs is a multiple of 8; out has room for two
    // entries per output.
    // Effect: writes the entries of the outputs' halves, high half first.
    // Returns false if any half is rejected; the entries are then unusable
    // as they stand, except the portable kernel's, which are exact.
    bool (*toEntries)(const std::uint64_t* output, int outputs, std::uint8_t* out);

    // Precondition: entry[0, entries) is a clean batch, entries at most
    // kMaxEntries, with the look-behind and look-ahead above readable;
    // length and code have room for entries + kLookAhead bytes.
    // Effect: length[p] is 7, 8 or 9 where the draw at p takes that many
    // entries, else 0: a longer draw, or p among the last eight positions,
    // whose draw might run past the batch;
    // code[p] is that draw's EvaluationCode against tipBits where
    // length[p] is not 0.
    void (*markDraws)(const std::uint8_t* entry, int entries, std::uint64_t tipBits,
                      std::uint8_t* length, std::uint8_t* code);
};

// The plain C++ kernels, the draw rule followed entry by entry: the
// reference the vector kernels are tested against. The series loop does not
// use them; where there are no vector kernels the exact loop alone is
// faster (61 against 183 ns per draw).
const TDrawKernels& PortableDrawKernels();

// All kernels this processor can run, the portable ones first.
std::span<const TDrawKernels* const> AvailableDrawKernels();

// The fastest vector kernels this processor can run, or nullptr where it
// has none (off x86): the series loop then runs the exact loop alone.
const TDrawKernels* BestDrawKernels();

}  // namespace quorx::engine
