#pragma once

#include <cstdint>
#include <utility>

#include "engine/outcome_sampler.h"
#include "engine/progress_sum.h"
#include "logic/assert.h"
#include "logic/random.h"
#include "logic/run_result.h"
#include "logic/series.h"
#include "logic/tip.h"

namespace quorx::engine {

// Precondition: tip is complete.
// Effect: draws once from random by the draw rule, DrawNumbers.
// The result of a single draw.
TRunResult SingleDraw(TRandom& random, const TTip& tip);

// Precondition: tip is complete.
// The result of the sampler's draws: its counters, and its last outcome
// written out as the last draw, if it made any.
TRunResult SeriesResult(const TOutcomeSampler& sampler, const TTip& tip);

// Precondition: tip is complete.
// Effect: advances random by every half the draws used.
// A series with the limit and the progress step settled: up to `limit`
// draws, each one outcome taken whole (TOutcomeSampler), stopping after the
// first draw of the target class; limit 0 makes no draw. onProgress(int)
// receives, in order, each position of the running sum of the step once:
// the first draw's, then each new one before the first draw that has it
// (the positions one call before each draw would give, with the repeats
// left out). The draws run in stretches from one position to the next.
template <class OnProgress>
TRunResult RunLimitedDraws(TRandom& random, const TTip& tip, std::uint32_t limit, double step,
                           TStopTarget target, OnProgress&& onProgress) {
    QUORX_ASSERT(TipCount(tip) == kTipSlots);
    TOutcomeSampler sampler(random, target);
    if (limit > 0) {
        TProgressSum sum(0.0, step);
        sum.Add(1);
        std::uint32_t left = limit;
        for (;;) {
            const int position = ProgressPosition(sum.Sum());
            onProgress(position);
            const auto stretch =
                static_cast<std::uint32_t>(1 + sum.AdditionsBelow(PositionEnd(position), left - 1));
            left -= sampler.Draw(stretch);
            if (left == 0 || sampler.TargetReached()) {
                break;
            }
            sum.Add(stretch);
        }
    }
    return SeriesResult(sampler, tip);
}

// Precondition: tip is complete, 1 <= n <= 2147483646.
// Effect: advances random by every value or half the draws used.
// The draws of one Start: a single draw by the draw rule, or a series of
// n draws or, with a target, until the target class first occurs, each
// draw's outcome taken whole. onProgress(int) receives the positions of
// the running sum of the step 100 / n as RunLimitedDraws gives them; a
// single draw's is 100.
template <class OnProgress>
TRunResult RunDraws(TRandom& random, const TTip& tip, std::int32_t n, TStopTarget target,
                    OnProgress&& onProgress) {
    QUORX_ASSERT(n >= 1 && n <= kMaxDrawCount);
    if (IsSingleDraw(n, target)) {
        onProgress(ProgressPosition(ProgressStep(n)));
        return SingleDraw(random, tip);
    }
    return RunLimitedDraws(random, tip, DrawLimit(n, target), ProgressStep(n), target,
                           std::forward<OnProgress>(onProgress));
}

// Precondition: tip is complete, 1 <= n <= 2147483646.
// RunDraws for callers that show no progress: a series then runs its
// draws in one stretch.
TRunResult RunDraws(TRandom& random, const TTip& tip, std::int32_t n, TStopTarget target);

}  // namespace quorx::engine
