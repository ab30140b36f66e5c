#pragma once

#include "logic/engine/value_producers.h"

namespace quorx::engine {

// Precondition for each: the processor has the instruction set.
const TValueProducer& Sse41ValueProducer();
const TValueProducer& Avx2ValueProducer();

}  // namespace quorx::engine
