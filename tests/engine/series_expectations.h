#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/run_draws.h"
#include "logic/random.h"
#include "logic/run_result.h"
#include "logic/series.h"
#include "logic/tip.h"
#include "support/engine/series_model.h"

namespace quorx::test {

inline void ExpectSameRun(const TRunResult& actual, const TRunResult& expected) {
    EXPECT_EQ(actual.drawsPerformed, expected.drawsPerformed);
    EXPECT_EQ(actual.counters, expected.counters);
    EXPECT_EQ(actual.lastDraw, expected.lastDraw);
    EXPECT_EQ(actual.lastEvaluation, expected.lastEvaluation);
}

// Effect: runs the series and its model from the same generator and
// expects all they give to be the same: the result, the positions the
// progress received and the generator after.
inline void ExpectSeriesAsModelled(TRandom random, const TTip& tip, std::uint32_t limit,
                                   double step, TStopTarget target) {
    const TModelSeries model = ModelSeries(random, tip, limit, step, target);
    std::vector<int> positions;
    const TRunResult run = engine::RunLimitedDraws(
        random, tip, limit, step, target, [&](int position) { positions.push_back(position); });
    ExpectSameRun(run, model.result);
    EXPECT_EQ(positions, model.positions);
    EXPECT_EQ(random, model.after);
}

}  // namespace quorx::test
