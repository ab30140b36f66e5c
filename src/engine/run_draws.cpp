/*
 * Runs one Start's draws without progress. A single draw goes by the draw rule, and a series goes
 * through TOutcomeSampler, whose counters and last outcome become the result.
 */
#include "engine/run_draws.h"

#include "engine/tip_outcomes.h"
#include "logic/draw.h"
#include "logic/evaluation.h"

namespace quorx::engine {

TRunResult SingleDraw(TRandom& random, const TTip& tip) {
    QUORX_ASSERT(TipCount(tip) == kTipSlots);
    TRunResult result;
    result.lastDraw = DrawNumbers(random);
    result.lastEvaluation = EvaluateDraw(TipMarks(tip), result.lastDraw);
    if (result.lastEvaluation.hitClass) {
        // Only a draw that has a hit class is counted.
        ++result.counters[*result.lastEvaluation.hitClass];
    }
    result.drawsPerformed = 1;
    return result;
}

TRunResult SeriesResult(const TOutcomeSampler& sampler, const TTip& tip) {
    TRunResult result;
    result.drawsPerformed = sampler.DrawsMade();
    result.counters = sampler.Counters();
    // With no draws made, lastDraw and lastEvaluation keep their defaults.
    if (result.drawsPerformed > 0) {
        // The sampler keeps only an outcome number, which is written out against the tip as the
        // actual numbers.
        result.lastDraw = TTipOutcomes(tip).Draw(sampler.LastOutcome());
        result.lastEvaluation = EvaluateDraw(TipMarks(tip), result.lastDraw);
    }
    return result;
}

TRunResult RunDraws(TRandom& random, const TTip& tip, std::int32_t n, TStopTarget target) {
    QUORX_ASSERT(TipCount(tip) == kTipSlots);
    QUORX_ASSERT(n >= 1 && n <= kMaxDrawCount);
    if (IsSingleDraw(n, target)) {
        return SingleDraw(random, tip);
    }
    TOutcomeSampler sampler(random, target);
    // The whole limit goes in one call, which stops early at the target's first draw.
    sampler.Draw(DrawLimit(n, target));
    return SeriesResult(sampler, tip);
}

}  // namespace quorx::engine
