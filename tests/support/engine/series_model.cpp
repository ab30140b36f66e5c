/*
 * Replays a series as a plain loop. Each draw adds step to the progress sum, records the position
 * when it changes, takes the next outcome, writes it out for the tip, evaluates and counts it, and
 * stops at limit draws or the first target hit.
 */
#include "support/engine/series_model.h"

#include "engine/outcomes.h"
#include "engine/tip_outcomes.h"
#include "logic/evaluation.h"
#include "support/engine/series_outcomes.h"

namespace quorx::test {

TModelSeries ModelSeries(const TRandom& random, const TTip& tip, std::uint32_t limit, double step,
                         TStopTarget target) {
    TModelSeries model{{}, {}, random};
    TRunResult& result = model.result;
    const engine::TTipOutcomes outcomes(tip);
    TSeriesOutcomes taken;
    double sum = 0.0;
    while (result.drawsPerformed < limit) {
        sum = sum + step;
        const int position = ProgressPosition(sum);
        if (model.positions.empty() || model.positions.back() != position) {
            model.positions.push_back(position);
        }
        // model.after starts as the given generator and advances with every outcome taken.
        result.lastDraw = outcomes.Draw(taken.Next(model.after));
        result.lastEvaluation = EvaluateDraw(TipMarks(tip), result.lastDraw);
        if (result.lastEvaluation.hitClass) {
            ++result.counters[*result.lastEvaluation.hitClass];
        }
        ++result.drawsPerformed;
        if (target && result.counters[*target] != 0) {
            break;
        }
    }
    return model;
}

}  // namespace quorx::test
