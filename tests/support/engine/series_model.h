#pragma once

#include <cstdint>
#include <vector>

#include "logic/random.h"
#include "logic/run_result.h"
#include "logic/series.h"
#include "logic/tip.h"

namespace quorx::test {

// A series as the loop of its rules makes it, one draw after another: the
// progress sum advanced by the step and rounded, then the draw's outcome
// taken as the series takes it (TSeriesOutcomes) and written out for the
// tip, evaluated and counted, and the stop at the target.
struct TModelSeries {
    TRunResult result;
    // The position before each draw, a repeat of the one before left out.
    std::vector<int> positions;
    TRandom after;
};

// Precondition: tip is complete.
TModelSeries ModelSeries(const TRandom& random, const TTip& tip, std::uint32_t limit, double step,
                         TStopTarget target);

}  // namespace quorx::test
