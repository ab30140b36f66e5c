#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "logic/assert.h"
#include "logic/draw.h"
#include "logic/number_marks.h"
#include "logic/tip.h"

namespace quorx {

// The outcome class of a draw against a complete tip: 0 to 6 hits without
// the supplementary number in the tip, or 7, 8, 9 for 3, 4, 5 hits with it.
using THitClass = std::uint8_t;
inline constexpr int kHitClasses = 10;

struct TEvaluation {
    int hits = 0;
    bool supplementaryHit = false;
    std::optional<THitClass> hitClass;  // none: supplementary hit with fewer than 3 hits

    friend constexpr bool operator==(const TEvaluation&, const TEvaluation&) = default;
};

// Index of the class table below: hits * 2 + supplementary hit.
constexpr int EvaluationCode(int hits, bool supplementaryHit) {
    return hits * 2 + (supplementaryHit ? 1 : 0);
}

// The hit class of every (hits, supplementary hit) pair, indexed by
// EvaluationCode; kNoHitClass where the pair has no class (including the
// impossible 6 hits with a supplementary hit).
inline constexpr std::uint8_t kNoHitClass = kHitClasses;
inline constexpr std::array<std::uint8_t, 14> kHitClassOfCode = {
    0, kNoHitClass,  // 0 hits
    1, kNoHitClass,  // 1
    2, kNoHitClass,  // 2
    3, 7,            // 3
    4, 8,            // 4
    5, 9,            // 5
    6, kNoHitClass,  // 6
};

// Precondition: tipMarks holds a complete tip.
constexpr TEvaluation EvaluateDraw(TNumberMarks tipMarks, const TDraw& draw) {
    QUORX_ASSERT(tipMarks.Count() == kTipSlots);
    TEvaluation result;
    result.hits = (tipMarks & draw.numbers).Count();
    result.supplementaryHit = tipMarks.IsMarked(draw.supplementary);
    const std::uint8_t hitClass = kHitClassOfCode[static_cast<std::size_t>(
        EvaluationCode(result.hits, result.supplementaryHit))];
    if (hitClass != kNoHitClass) {
        result.hitClass = hitClass;
    }
    return result;
}

}  // namespace quorx
