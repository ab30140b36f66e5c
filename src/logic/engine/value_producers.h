#pragma once

#include <cstdint>
#include <span>

namespace quorx::engine {

// The batched source of values 0 to 48, in one implementation per
// instruction set; every one writes exactly the same bytes.
//
// The generator's outputs are taken as 32-bit halves in stream order, each
// output's high half first. Every half that the chain accepts gives four
// values in a row (the chain's v1 to v4, each plus base); a rejected half
// gives none, and its place is reported instead: half h is the high half of
// output h / 2 if h is even, else its low half. A half's four values are
// one dword of the output, so the vector units write whole vectors and
// only a vector holding a rejected half (one in about 2800 for AVX2) is
// compacted half by half.
struct TValueProducer {
    // Outputs per call must be a multiple of this.
    static constexpr int kOutputsPerBlock = 4;

    const char* name;

    // Plain pointers rather than spans: the vector units are compiled for
    // other instruction sets and share no inline library code with the rest.

    // Precondition: outputs is a multiple of kOutputsPerBlock; out has room
    // for 8 * outputs bytes, rejected for 2 * outputs entries.
    // Effect: writes the values of the accepted halves to out and the
    // places of the rejected ones to rejected, both in stream order.
    // Returns the number of rejected halves; the values written are four
    // for each of the others.
    int (*produce)(const std::uint64_t* output, int outputs, std::uint8_t base, std::uint8_t* out,
                   std::uint32_t* rejected);
};

// The plain C++ producer, on every machine: also the reference the others
// are tested against.
const TValueProducer& PortableValueProducer();

// All producers this processor can run, the portable one first.
std::span<const TValueProducer* const> AvailableValueProducers();

// The fastest producer this processor can run.
const TValueProducer& BestValueProducer();

}  // namespace quorx::engine
