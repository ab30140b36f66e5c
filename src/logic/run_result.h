#pragma once

#include <array>
#include <cstdint>

#include "logic/draw.h"
#include "logic/evaluation.h"

namespace quorx {

// Ten counters indexed by THitClass.
using THitCounters = std::array<std::uint32_t, kHitClasses>;

// The outcome of one Start: the draws made, the count of each hit class,
// and the last draw with its evaluation.
struct TRunResult {
    std::uint32_t drawsPerformed = 0;
    THitCounters counters{};
    TDraw lastDraw;
    TEvaluation lastEvaluation;
};

}  // namespace quorx
