#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/outcomes.h"
#include "logic/random.h"
#include "logic/run_result.h"
#include "logic/series.h"

namespace quorx::engine {

// The draws of a series, each one outcome (outcomes.h) taken from the
// generator as a uniform number below kOutcomes by the bounded rule
// (bounded.h), half by half in the generator's order, and counted by
// class; a series that stops at a target stops at the first draw of its
// class.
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
    // What the draws taken one by one change of a round of Draw().
    struct TRound {
        std::uint32_t left;                   // the draws the round may still make
        std::uint32_t leftWhenTakenOneByOne;  // left after the last such draw
        std::uint32_t last;                   // its outcome
        std::uint64_t packed;                 // the packed sum of such draws
    };

    // Effect: makes the draw of outcome u: counted by its block's entry, or
    // in a marked block by its kind. Whether it reached the target.
    bool Take(std::uint32_t u, TRound& round);

    // Effect: adds the fields of a packed sum to the counters.
    void Fold(std::uint64_t packed);

    enum class TStop { kNone, kAtTheHighHalf, kAtTheLowHalf };

    // Effect: makes the draws of output's halves the bounded rule accepts,
    // one by one, up to the first of the target class. Where it stopped,
    // if it did. Out of line, so that the loop over whole outputs keeps
    // its registers.
    [[gnu::noinline]] TStop TakeHalves(std::uint64_t output, TRound& round);

    TRandom& random_;
    std::size_t targetKind_;  // kKinds for none
    bool targetReached_ = false;
    std::uint32_t made_ = 0;
    std::uint32_t last_ = 0;
    // The draws counted one by one by their kind, and those counted by
    // their class 0 to 3 in whole blocks of outcomes (the blocks' entries).
    std::array<std::uint32_t, kKinds> perKind_{};
    std::array<std::uint32_t, 4> common_{};
    const std::uint64_t* entries_;
};

}  // namespace quorx::engine
