#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "logic/assert.h"
#include "logic/evaluation.h"
#include "logic/odds.h"

namespace quorx::engine {

// Every outcome of a draw, numbered 0 to 601,304,087: the six numbers and
// the supplementary number among the 43 left. The draw rule makes them all
// equally likely, so a series draws by taking one uniform number below
// kOutcomes a draw; TTipOutcomes (tip_outcomes.h) writes a number out as
// its draw.
inline constexpr auto kOutcomes = static_cast<std::uint32_t>(kSixOutOf49 * kLeftForSupplementary);
static_assert(kOutcomes == 601304088);

// What an outcome is against a tip: its hits, and whether its
// supplementary number is in the tip.
struct TOutcomeKind {
    int hits;
    bool supplementaryHit;
};

// The kinds in the order in which their outcomes are numbered, the same
// for every tip: the classes a series can stop at, rarest first (6, 9, 5,
// 8, 4, 7, 3), then the draws without a class, then the classes 2, 1 and
// 0. The class of a number then follows from comparing it with a few
// constants, whatever the tip.
inline constexpr std::array<TOutcomeKind, 13> kOutcomeKinds = {{
    {6, false},
    {5, true},
    {5, false},
    {4, true},
    {4, false},
    {3, true},
    {3, false},
    {2, true},
    {1, true},
    {0, true},
    {2, false},
    {1, false},
    {0, false},
}};
inline constexpr std::size_t kKinds = kOutcomeKinds.size();

constexpr std::uint32_t KindOutcomes(std::size_t kind) {
    return static_cast<std::uint32_t>(
        OutcomesWith(kOutcomeKinds[kind].hits, kOutcomeKinds[kind].supplementaryHit));
}

constexpr std::uint8_t KindClass(std::size_t kind) {
    return kHitClassOfCode[static_cast<std::size_t>(
        EvaluationCode(kOutcomeKinds[kind].hits, kOutcomeKinds[kind].supplementaryHit))];
}

// The first number of each kind, and kOutcomes after the last.
inline constexpr std::array<std::uint32_t, kKinds + 1> kKindStart = [] {
    std::array<std::uint32_t, kKinds + 1> start{};
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        start[kind + 1] = start[kind] + KindOutcomes(kind);
    }
    return start;
}();
static_assert(kKindStart[kKinds] == kOutcomes);

// The index of a kind in kOutcomeKinds.
constexpr std::size_t KindIndex(int hits, bool supplementaryHit) {
    std::size_t index = 0;
    while (kOutcomeKinds[index].hits != hits ||
           kOutcomeKinds[index].supplementaryHit != supplementaryHit) {
        ++index;
    }
    return index;
}

// The kinds of the classes a series can stop at (3 to 9) come first.
inline constexpr std::size_t kTargetKinds = KindIndex(2, true);
// The numbers below this are the outcomes of the classes 3 to 9.
inline constexpr std::uint32_t kTargetOutcomes = kKindStart[kTargetKinds];
// Where the outcomes of the classes 2, 1 and 0 begin; from kTargetOutcomes
// up to the first of them lie the draws without a class.
inline constexpr std::uint32_t kClass2Start = kKindStart[KindIndex(2, false)];
inline constexpr std::uint32_t kClass1Start = kKindStart[KindIndex(1, false)];
inline constexpr std::uint32_t kClass0Start = kKindStart[KindIndex(0, false)];

// The layout the thresholds stand for: the classes 3 to 9, then only
// draws without a class, then the classes 2, 1 and 0, one kind each.
static_assert([] {
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        const std::uint8_t hitClass = KindClass(kind);
        const bool expected = kind < kTargetKinds ? hitClass >= 3 && hitClass != kNoHitClass
                              : kind < KindIndex(2, false) ? hitClass == kNoHitClass
                                                           : hitClass == kKinds - 1 - kind;
        if (!expected) {
            return false;
        }
    }
    return true;
}());
static_assert(kTargetOutcomes == 11206832);

// Precondition: u < kOutcomes.
// The kind of outcome u: how many kinds start at or below it, less one.
constexpr std::size_t KindOf(std::uint32_t u) {
    QUORX_ASSERT(u < kOutcomes);
    std::size_t kind = 0;
    for (std::size_t next = 1; next < kKinds; ++next) {
        kind += u >= kKindStart[next] ? 1U : 0U;
    }
    return kind;
}

// Precondition: u < kOutcomes.
// The hit class of outcome u against any tip, or kNoHitClass.
constexpr std::uint8_t HitClassOf(std::uint32_t u) {
    return KindClass(KindOf(u));
}

}  // namespace quorx::engine
