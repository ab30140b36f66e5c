#pragma once

#include "logic/engine/draw_kernels.h"

namespace quorx::engine {

// Precondition for each: the processor has the instruction set.
const TDrawKernels& Sse41DrawKernels();
const TDrawKernels& Avx2DrawKernels();

}  // namespace quorx::engine
