#pragma once

#include <string>
#include <vector>

#include "engine/draw_kernels.h"
#include "engine/implementations.h"
#include "engine/value_producers.h"

namespace quorx::test {

// The draw rule followed entry by entry, position by position: the
// reference the vector kernels are held to. The series loop runs no such
// kernels: without vector instructions the exact loop alone is faster.
const engine::TDrawKernels& ReferenceDrawKernels();

// The kernels of every implementation this processor runs that has them:
// none on a processor without vector units.
std::vector<const engine::TDrawKernels*> VectorDrawKernels();

// The reference kernels, then the vector kernels.
std::vector<const engine::TDrawKernels*> TestedDrawKernels();

// The producer of every implementation this processor runs, the portable
// one first.
std::vector<const engine::TValueProducer*> TestedValueProducers();

// An implementation's, kernels' or producer's name as a test name takes it:
// "sse4.1" as "sse41".
std::string TestName(const char* name);

}  // namespace quorx::test
