#pragma once

#include <cstdint>

namespace quorx::engine {

// The batched source of values 0 to 48 (value_chain.h), in one
// implementation per instruction set; every one writes exactly the same
// bytes.
//
// The generator's outputs are taken as 32-bit halves in stream order, each
// output's high half first. Every half that the chain accepts gives four
// values in a row (the chain's four values, each plus base); a rejected
// half gives none, and its place is reported instead: half h is the high
// half of output h / 2 if h is even, else its low half. A half's four
// values are one dword of the output, so the vector units write whole
// vectors and only a vector holding a rejected half (one in about 2800 for
// AVX2) is compacted half by half.
struct TValueProducer {
    // Outputs per call must be a multiple of this.
    static constexpr int kOutputsPerBlock = 4;

    const char* name;

    // A plain pointer rather than spans: the vector units are compiled for
    // other instruction sets and share no inline library code with the rest.

    // Precondition: outputs is a multiple of kOutputsPerBlock; out has room
    // for 8 * outputs bytes, rejected for 2 * outputs entries.
    // Effect: writes the values of the accepted halves to out and the
    // places of the rejected ones to rejected, both in stream order.
    // Returns the number of rejected halves; the values written are four
    // for each of the others.
    int (*produce)(const std::uint64_t* output, int outputs, std::uint8_t base, std::uint8_t* out,
                   std::uint32_t* rejected);

    // produce, its precondition checked in the checked builds. Out of line,
    // in a unit of the build's baseline.
    int Produce(const std::uint64_t* output, int outputs, std::uint8_t base, std::uint8_t* out,
                std::uint32_t* rejected) const;
};

// The plain C++ producer, on every machine: the chain as written, value by
// value, and the reference the others are tested against.
const TValueProducer& PortableValueProducer();

}  // namespace quorx::engine
