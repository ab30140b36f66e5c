#pragma once

#include "logic/draw_kernels.h"

namespace quorx {

// Precondition for each: the processor has the instruction set.
const TDrawKernels& Sse41DrawKernels();
const TDrawKernels& Avx2DrawKernels();

}  // namespace quorx
