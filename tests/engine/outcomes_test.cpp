#include "engine/outcomes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/tip_outcomes.h"
#include "logic/evaluation.h"
#include "logic/random.h"
#include "outcome_check.h"
#include "support/logic/below.h"
#include "support/logic/case_name.h"
#include "support/logic/marks_of.h"

namespace quorx::engine {
namespace {

using test::MarksOf;

// The outcomes of each kind against any tip, in the order the numbering
// lays them out: the classes 6, 9, 5, 8, 4, 7, 3, the draws without a class
// with 2, 1 and 0 hits, then the classes 2, 1 and 0.
TEST(Outcomes, EachKindHasItsCountInItsPlace) {
    struct Expected {
        int hits;
        bool supplementaryHit;
        std::uint32_t outcomes;
    };
    constexpr std::array<Expected, kKinds> kTable = {{
        {6, false, 43},
        {5, true, 258},
        {5, false, 10836},
        {4, true, 27090},
        {4, false, 555345},
        {3, true, 740460},
        {3, false, 9872800},
        {2, true, 7404600},
        {1, true, 28877940},
        {0, true, 36578724},
        {2, false, 72194850},
        {1, false, 219472344},
        {0, false, 225568798},
    }};
    std::uint32_t start = 0;
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        EXPECT_EQ(kOutcomeKinds[kind].hits, kTable[kind].hits) << kind;
        EXPECT_EQ(kOutcomeKinds[kind].supplementaryHit, kTable[kind].supplementaryHit) << kind;
        EXPECT_EQ(KindOutcomes(kind), kTable[kind].outcomes) << kind;
        EXPECT_EQ(kKindStart[kind], start) << kind;
        start += kTable[kind].outcomes;
    }
    EXPECT_EQ(start, kOutcomes);
    EXPECT_EQ(kTargetOutcomes, 11206832U);
}

// The class of a number, from the thresholds alone, at both ends of every
// kind.
TEST(Outcomes, TheThresholdsGiveEachKindItsClass) {
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        const TOutcomeKind k = kOutcomeKinds[kind];
        const std::uint8_t expected =
            kHitClassOfCode[static_cast<std::size_t>(EvaluationCode(k.hits, k.supplementaryHit))];
        for (const std::uint32_t u : {kKindStart[kind], kKindStart[kind + 1] - 1}) {
            EXPECT_EQ(KindOf(u), kind) << u;
            EXPECT_EQ(HitClassOf(u), expected) << u;
            EXPECT_EQ(u < kTargetOutcomes, expected >= 3 && expected != kNoHitClass) << u;
        }
    }
}

struct DrawCase {
    const char* name;
    TTip tip;
    std::uint32_t u;
    TNumberMarks numbers;
    int supplementary;
};

class TipOutcomesDraw : public ::testing::TestWithParam<DrawCase> {};

// The ends of the numbering written out by hand: the first six with the
// lowest supplementary number, the first five with the supplementary
// number in the tip, and the last outcome of all.
TEST_P(TipOutcomesDraw, WritesTheNumberOut) {
    const DrawCase& c = GetParam();
    const TDraw draw = TTipOutcomes(c.tip).Draw(c.u);
    EXPECT_EQ(draw.numbers, c.numbers);
    EXPECT_EQ(draw.supplementary, c.supplementary);
}

constexpr TTip kLowTip = {1, 2, 3, 4, 5, 6};
constexpr TTip kScatteredTip = {3, 11, 19, 27, 35, 43};

INSTANTIATE_TEST_SUITE_P(
    Cases, TipOutcomesDraw,
    ::testing::Values(
        DrawCase{"FirstSix", kLowTip, 0, MarksOf({1, 2, 3, 4, 5, 6}), 7},
        DrawCase{"LastSix", kLowTip, 42, MarksOf({1, 2, 3, 4, 5, 6}), 49},
        DrawCase{"FirstFiveWithSupplementary", kLowTip, 43, MarksOf({1, 2, 3, 4, 5, 7}), 6},
        DrawCase{"LastOutcome", kLowTip, kOutcomes - 1, MarksOf({44, 45, 46, 47, 48, 49}), 43},
        DrawCase{"ScatteredFirstSix", kScatteredTip, 0, MarksOf({3, 11, 19, 27, 35, 43}), 1},
        DrawCase{"ScatteredLastOutcome", kScatteredTip, kOutcomes - 1,
                 MarksOf({44, 45, 46, 47, 48, 49}), 42}),
    CaseName());

// Numbers of every kind, at its ends and from a generator, written out for
// tips of every shape: a real draw of the kind's class each, and within a
// run of consecutive numbers no draw twice. (Every number for three tips:
// outcomes_long_test.cpp.)
TEST(TipOutcomes, EveryNumberIsARealDrawOfItsClass) {
    TRandom random(20261217);
    std::vector<TTip> tips = {kLowTip, {44, 45, 46, 47, 48, 49}, kScatteredTip};
    for (int i = 0; i < 5; ++i) {
        tips.push_back(RandomTip(random));
    }
    for (const TTip& tip : tips) {
        const TTipOutcomes outcomes(tip);
        const TNumberMarks tipMarks = TipMarks(tip);
        std::vector<std::uint32_t> numbers;
        for (std::size_t kind = 0; kind < kKinds; ++kind) {
            const std::uint32_t first = kKindStart[kind];
            const std::uint32_t end = kKindStart[kind + 1];
            for (std::uint32_t u = first; u < end && u < first + 3000; ++u) {
                numbers.push_back(u);
            }
            for (std::uint32_t u = end - std::min(end - first, 3000U); u < end; ++u) {
                numbers.push_back(u);
            }
        }
        for (int i = 0; i < 100000; ++i) {
            numbers.push_back(test::Below(random, kOutcomes));
        }
        std::unordered_set<std::uint32_t> ranks;
        std::unordered_set<std::uint32_t> seen;
        for (const std::uint32_t u : numbers) {
            const TDraw draw = outcomes.Draw(u);
            ASSERT_TRUE(test::IsValidDraw(draw)) << "tip " << int{tip[0]} << ", number " << u;
            const TEvaluation e = EvaluateDraw(tipMarks, draw);
            const TOutcomeKind kind = kOutcomeKinds[KindOf(u)];
            ASSERT_EQ(e.hits, kind.hits) << u;
            ASSERT_EQ(e.supplementaryHit, kind.supplementaryHit) << u;
            ASSERT_EQ(e.hitClass.value_or(kNoHitClass), HitClassOf(u)) << u;
            if (seen.insert(u).second) {
                ASSERT_TRUE(ranks.insert(test::CanonicalRank(draw)).second)
                    << "tip " << int{tip[0]} << ": number " << u << " repeats a draw";
            }
        }
    }
}

}  // namespace
}  // namespace quorx::engine
