// Every outcome number for three tips, written out: a real draw each, every
// draw exactly once, each of its class by the thresholds and by the
// evaluation, and every class as often as counting says. Some seconds per
// tip in an optimised build, so this carries the label "long".
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/outcomes.h"
#include "engine/tip_outcomes.h"
#include "logic/evaluation.h"
#include "logic/odds.h"
#include "outcome_check.h"
#include "support/logic/case_name.h"

namespace quorx::engine {
namespace {

struct TipCase {
    const char* name;
    TTip tip;
};

class EveryOutcome : public ::testing::TestWithParam<TipCase> {};

TEST_P(EveryOutcome, OnceEachAsARealDrawOfItsClass) {
    const TTip tip = GetParam().tip;
    const TTipOutcomes outcomes(tip);
    const TNumberMarks tipMarks = TipMarks(tip);
    // One bit per draw, by its own numbering.
    std::vector<std::uint64_t> seen((kOutcomes + 63) / 64, 0);
    std::array<std::uint64_t, kHitClasses + 1> perClass{};
    std::uint64_t invalid = 0;
    std::uint64_t repeated = 0;
    std::uint64_t misclassed = 0;
    std::uint32_t firstWrong = kOutcomes;
    for (std::uint32_t u = 0; u < kOutcomes; ++u) {
        const TDraw draw = outcomes.Draw(u);
        bool wrong = false;
        if (!test::IsValidDraw(draw)) [[unlikely]] {
            ++invalid;
            wrong = true;
        } else {
            const std::uint32_t rank = test::CanonicalRank(draw);
            std::uint64_t& word = seen[rank / 64];
            const std::uint64_t bit = std::uint64_t{1} << (rank % 64);
            repeated += (word & bit) != 0 ? 1U : 0U;
            wrong = (word & bit) != 0;
            word |= bit;
            const std::uint8_t hitClass =
                EvaluateDraw(tipMarks, draw).hitClass.value_or(kNoHitClass);
            ++perClass[hitClass];
            if (hitClass != HitClassOf(u)) [[unlikely]] {
                ++misclassed;
                wrong = true;
            }
        }
        if (wrong && firstWrong == kOutcomes) [[unlikely]] {
            firstWrong = u;
        }
    }
    EXPECT_EQ(invalid, 0U) << "first wrong number " << firstWrong;
    EXPECT_EQ(repeated, 0U) << "first wrong number " << firstWrong;
    EXPECT_EQ(misclassed, 0U) << "first wrong number " << firstWrong;
    // With none repeated, kOutcomes numbers hit every one of the kOutcomes draws.
    std::uint64_t classless = kOutcomes;
    for (int c = 0; c < kHitClasses; ++c) {
        const std::uint64_t expected = HitClassOdds(static_cast<THitClass>(c)).favourable;
        EXPECT_EQ(perClass[static_cast<std::size_t>(c)], expected) << "class " << c;
        classless -= expected;
    }
    EXPECT_EQ(perClass[kNoHitClass], classless);
    EXPECT_EQ(classless, 36578724U + 28877940U + 7404600U);
}

INSTANTIATE_TEST_SUITE_P(Tips, EveryOutcome,
                         ::testing::Values(TipCase{"Low", {1, 2, 3, 4, 5, 6}},
                                           TipCase{"High", {44, 45, 46, 47, 48, 49}},
                                           TipCase{"Scattered", {2, 13, 24, 31, 38, 49}}),
                         CaseName());

}  // namespace
}  // namespace quorx::engine
