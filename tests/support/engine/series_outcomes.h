#pragma once

#include <cstdint>
#include <optional>

#include "engine/outcome_sampler.h"
#include "logic/random.h"

namespace quorx::test {

// The outcomes of one series as the tests foresee them, written from the
// rule the series takes them by: the generator's whole outputs in order,
// each that the pair rule accepts giving two outcomes, its first, then its
// second. A new series starts afresh: what a series leaves of its last
// pair is not carried into the next.
class TSeriesOutcomes {
public:
    // Effect: takes outputs from random where the pair before is used up.
    std::uint32_t Next(TRandom& random) {
        if (second_) {
            const std::uint32_t u = *second_;
            second_.reset();
            return u;
        }
        for (;;) {
            const auto pair = engine::kOutcomePairs.Apply(random.Next64());
            if (pair.accepted) {
                second_ = static_cast<std::uint32_t>(pair.second);
                return static_cast<std::uint32_t>(pair.first);
            }
        }
    }

private:
    std::optional<std::uint32_t> second_;
};

}  // namespace quorx::test
