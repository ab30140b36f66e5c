#pragma once

#include <cstdint>

#include "logic/evaluation.h"
#include "logic/odds.h"
#include "logic/run_result.h"

namespace quorx::test {

// Chi-square of a series' eleven outcomes, the ten classes and the draws
// without one, against the chance of each by counting (HitClassOdds):
// 10 degrees of freedom.
inline double ClassChiSquare(const TRunResult& run) {
    const double draws = run.drawsPerformed;
    double chi = 0.0;
    double classless = 1.0;
    std::uint64_t counted = 0;
    for (int c = 0; c < kHitClasses; ++c) {
        const double p = HitClassOdds(static_cast<THitClass>(c)).Probability();
        const double d = run.counters[static_cast<std::size_t>(c)] - p * draws;
        chi += d * d / (p * draws);
        classless -= p;
        counted += run.counters[static_cast<std::size_t>(c)];
    }
    const double d = static_cast<double>(run.drawsPerformed - counted) - classless * draws;
    return chi + d * d / (classless * draws);
}

}  // namespace quorx::test
