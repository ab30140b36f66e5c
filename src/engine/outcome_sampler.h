#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/outcomes.h"
#include "logic/bounded.h"
#include "logic/random.h"
#include "logic/run_result.h"
#include "logic/series.h"

namespace quorx::engine {

// The rule that takes a series' outcomes from the generator: two from each
// whole 64-bit output, uniform below kOutcomes, one output in 2,700
// rejected (bounded.h).
inline constexpr TPairRule<std::uint64_t> kOutcomePairs{kOutcomes};

// The draws of a series, each one outcome (outcomes.h), taken from the
// generator's outputs by kOutcomePairs in the order of the outputs, the
// first of a pair before the second, and counted by class; a series that
// stops at a target stops at the first draw of its class. The second of a
// pair not drawn yet waits for the next call; what is left of a pair when
// the series ends is dropped, and the next taker starts at the next
// output.
//
// The sampler holds the generator from construction on; nothing else may
// draw from it while the sampler makes draws.
class TOutcomeSampler {
public:
    TOutcomeSampler(TRandom& random, TStopTarget target);

    // Precondition: count >= 1, the target not reached yet.
    // Effect: makes `count` draws, or fewer when the target class comes up:
    // then its draw is the last. Returns the draws made.
    std::uint32_t Draw(std::uint32_t count);

    bool TargetReached() const { return targetReached_; }
    std::uint32_t DrawsMade() const { return made_; }

    // Precondition: a draw was made.
    // The last draw's outcome.
    std::uint32_t LastOutcome() const;

    THitCounters Counters() const;

private:
    // Effect: makes the draw of outcome u on its own: counted by its
    // block's entry, or in a marked block by its kind. Whether it reached
    // the target.
    bool TakeOne(std::uint32_t u);
    // Effect: counts outcome u by its kind. Whether it is of the target class.
    bool CountByKind(std::uint32_t u);
    // The draws of an accepted pair of which one falls in a marked block,
    // the first first: their entries' sum, and how many were made, two, or
    // one where the target stopped the series at the first.
    struct TMarkedPair {
        std::uint64_t packed;
        std::uint32_t made;
    };
    // Out of line, so that the loop over whole pairs keeps its registers.
    [[gnu::noinline]] TMarkedPair TakeMarkedPair(std::uint64_t output);
    // Effect: adds the fields of a packed sum to the counters.
    void Fold(std::uint64_t packed);
    // Effect: takes outputs up to the first the rule accepts.
    TPairRule<std::uint64_t>::TPair NextPair(TRandom& random) const;

    TRandom& random_;
    std::size_t targetKind_;  // kKinds for none
    const std::uint64_t* entries_;
    std::optional<std::uint32_t> pending_;
    bool targetReached_ = false;
    std::uint32_t made_ = 0;
    std::uint32_t last_ = 0;
    // The draws counted one by one by their kind, and those counted by
    // their class 0 to 3 in whole blocks of outcomes (the blocks' entries).
    std::array<std::uint32_t, kKinds> perKind_{};
    std::array<std::uint32_t, 4> common_{};
};

}  // namespace quorx::engine
