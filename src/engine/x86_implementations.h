#pragma once

#include "engine/implementations.h"

namespace quorx::engine {

// The units compiled for wider instruction sets than the build's baseline,
// one each (simd_sse41.cpp, simd_avx2.cpp).
// Precondition for each: the processor has the instruction set.
const TImplementation& Sse41Implementation();
const TImplementation& Avx2Implementation();

}  // namespace quorx::engine
