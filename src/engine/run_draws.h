#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/draw_stream.h"
#include "logic/assert.h"
#include "logic/evaluation.h"
#include "logic/random.h"
#include "logic/run_result.h"
#include "logic/series.h"
#include "logic/tip.h"

namespace quorx::engine {

// Precondition: tip is complete.
// Effect: advances random by every value the draws used.
// The series loop itself, with the limit and the progress step settled;
// limit 0 makes no draw. The draws are DrawNumbers and EvaluateDraw, draw
// by draw; the stream only makes them faster.
template <class OnProgress>
TRunResult RunLimitedDraws(TRandom& random, const TTip& tip, std::uint32_t limit, double step,
                           TStopTarget target, OnProgress&& onProgress) {
    QUORX_ASSERT(TipCount(tip) == kTipSlots);
    const std::uint64_t tipBits = TipMarks(tip).Bits();

    // The code of the target class, or one no draw can have.
    int targetCode = -1;
    for (std::size_t code = 0; code < kHitClassOfCode.size(); ++code) {
        if (target && kHitClassOfCode[code] == *target) {
            targetCode = static_cast<int>(code);
        }
    }

    // Counting by (hits, supplementary hit) code needs no branch; the codes
    // are folded into hit classes once the run is over.
    std::array<std::uint32_t, kHitClassOfCode.size()> perCode{};
    TRunResult result;
    if (limit == 0) {
        return result;
    }

    TDrawStream stream(random, tipBits);
    // The sum only rises, so the position stays what it is until the sum
    // reaches the next half: only there is it rounded again. The draws run
    // in stretches of one position each, counted in a state that the
    // stream keeps in registers (onDraw below calls nothing); the calls
    // of onProgress that repeat the stretch's position are made at its
    // end, in the same order and number.
    struct TLoop {
        double sum;
        double nextHalf;
        std::uint32_t performed;
        std::uint32_t repeats;  // draws of the stretch after its first
        bool done;
    };
    TLoop loop{step, 0.0, 0, 0, false};
    int position = ProgressPosition(loop.sum);
    while (!loop.done) {
        onProgress(position);
        // Past the int range the position stays the largest int.
        loop.nextHalf = position < std::numeric_limits<int>::max()
                            ? position + 0.5
                            : std::numeric_limits<double>::infinity();
        loop.repeats = 0;
        loop = stream.DrawWith(loop, [&perCode, limit, targetCode, step](TLoop& l, int code) {
            ++perCode[static_cast<std::size_t>(code)];
            ++l.performed;
            if (code == targetCode || l.performed == limit) [[unlikely]] {
                l.done = true;
                return false;
            }
            l.sum += step;
            if (l.sum >= l.nextHalf) [[unlikely]] {
                return false;
            }
            ++l.repeats;
            return true;
        });
        for (std::uint32_t i = 0; i < loop.repeats; ++i) {
            onProgress(position);
        }
        position = ProgressPosition(loop.sum);
    }
    const std::uint32_t performed = loop.performed;
    stream.Release();

    result.drawsPerformed = performed;
    for (std::size_t code = 0; code < perCode.size(); ++code) {
        if (kHitClassOfCode[code] != kNoHitClass) {
            result.counters[kHitClassOfCode[code]] += perCode[code];
        }
    }
    result.lastDraw = stream.LastDraw();
    result.lastEvaluation = EvaluateDraw(TipMarks(tip), result.lastDraw);
    return result;
}

// Precondition: tip is complete, 1 <= n <= 2147483646.
// Effect: advances random by every value the draws used.
// The draws of one Start: n of them or, with a target, until the target
// class first occurs. onProgress(int) receives, once per draw and in
// order, the rounded running sum of the step 100 / n as it stands before
// that draw; a position equal to the one before may come after its draw.
template <class OnProgress>
TRunResult RunDraws(TRandom& random, const TTip& tip, std::int32_t n, TStopTarget target,
                    OnProgress&& onProgress) {
    QUORX_ASSERT(n >= 1 && n <= kMaxDrawCount);
    return RunLimitedDraws(random, tip, DrawLimit(n, target), ProgressStep(n), target,
                           std::forward<OnProgress>(onProgress));
}

// RunDraws for callers that show no progress.
inline TRunResult RunDraws(TRandom& random, const TTip& tip, std::int32_t n, TStopTarget target) {
    return RunDraws(random, tip, n, target, [](int) {});
}

}  // namespace quorx::engine
