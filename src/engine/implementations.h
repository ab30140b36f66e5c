#pragma once

#include <span>

#include "engine/draw_kernels.h"
#include "engine/value_producers.h"

namespace quorx::engine {

// What one instruction set gives the series loop: its batch kernels and its
// value producer, chosen together.
struct TImplementation {
    const char* name;
    // The batch kernels, or none: the exact loop then walks every draw,
    // which without vector instructions is faster than kernels would be
    // (16 against 53 ns per draw).
    const TDrawKernels* kernels;
    const TValueProducer* producer;
};

// Every implementation this processor runs, slowest first: the portable
// one (no kernels, the portable producer) on every machine, then SSE4.1 and
// AVX2 where the build has their units and the processor their
// instructions. Settled once, at the first call.
std::span<const TImplementation> AvailableImplementations();

// The fastest of them, the one the series loop runs.
const TImplementation& BestImplementation();

}  // namespace quorx::engine
