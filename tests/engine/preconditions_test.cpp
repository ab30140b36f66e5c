// The stated preconditions the series rests on, each broken on purpose: a
// checked build must stop at the rule with its name instead of writing out
// a draw that is none or drawing from a generator in the wrong place.
// Compiled only where the checks are on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/outcome_sampler.h"
#include "engine/outcomes.h"
#include "engine/progress_sum.h"
#include "engine/tip_outcomes.h"
#include "logic/bounded.h"
#include "logic/random.h"
#include "logic/series.h"
#include "support/logic/case_name.h"

namespace quorx::engine {
namespace {

// A complete tip, so that a case using it breaks only the rule it is named for.
constexpr TTip kTip = {3, 11, 19, 27, 35, 43};
// Breaks TProgressSum's rule that the starting sum be finite.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One broken rule: the test's name, the call that breaks it, and the check's message it must die
// with.
struct BrokenRuleCase {
    const char* name;
    // Each case's lambda captures nothing, so it converts to this plain function pointer; it must
    // reach the failing check and not stop earlier.
    void (*breakIt)();
    const char* says;  // what the check prints, as a regular expression
};

class EnginePreconditions : public ::testing::TestWithParam<BrokenRuleCase> {};

TEST_P(EnginePreconditions, StopAtTheBrokenRule) {
    // EXPECT_DEATH runs the call in a child process and passes only if it dies with output
    // matching the pattern; parentheses are escaped because the pattern is a regular expression.
    EXPECT_DEATH(GetParam().breakIt(), GetParam().says);
}

// The pair cases take 0, below the least bound of 1, and 257, whose square of 66,049 is past the
// 65,535 that std::uint16_t holds.
INSTANTIATE_TEST_SUITE_P(
    Rules, EnginePreconditions,
    ::testing::Values(
        BrokenRuleCase{"OutcomesOfAnIncompleteTip",
                       [] {
                           // The 0 in place of a sixth number is what breaks the rule.
                           TTipOutcomes({3, 11, 19, 27, 35, 0});
                       },
                       "precondition failed: TipCount\\(tip\\) == kTipSlots"},
        BrokenRuleCase{"OutcomePastTheLast", [] { TTipOutcomes(kTip).Draw(kOutcomes); },
                       "precondition failed: u < kOutcomes"},
        BrokenRuleCase{"ProgressSumWithoutAStep", [] { TProgressSum(0.0, 0.0); },
                       "precondition failed: .*step > 0.0"},
        BrokenRuleCase{"ProgressSumFromInfinity", [] { TProgressSum(kInfinity, 1.0); },
                       "precondition failed: .*isfinite\\(sum\\)"},
        BrokenRuleCase{"ProgressSumBelowNaN",
                       [] { TProgressSum(0.0, 1.0).AdditionsBelow(std::nan(""), 5); },
                       "precondition failed: !std::isnan\\(bound\\)"},
        BrokenRuleCase{"PositionEndOfANegativePosition", [] { PositionEnd(-1); },
                       "precondition failed: position >= 0"},
        BrokenRuleCase{"SamplerAskedForNoDraw",
                       [] {
                           TRandom random(1);
                           // A count of zero asks for no draw, below the least of 1.
                           TOutcomeSampler(random, std::nullopt).Draw(0);
                       },
                       "precondition failed: count >= 1"},
        BrokenRuleCase{"SamplerDrawingPastTheTarget",
                       [] {
                           TRandom random(1);
                           TOutcomeSampler sampler(random, THitClass{3});
                           // Draws in batches until the target class has come, however many
                           // batches that takes.
                           while (!sampler.TargetReached()) {
                               sampler.Draw(1000);
                           }
                           // One more draw once the target is reached must stop at the check.
                           sampler.Draw(1);
                       },
                       "precondition failed: .*!targetReached_"},
        BrokenRuleCase{"LastOutcomeBeforeAnyDraw",
                       [] {
                           TRandom random(1);
                           // No draw has been made, so there is no last outcome to give.
                           TOutcomeSampler(random, std::nullopt).LastOutcome();
                       },
                       "precondition failed: made_ > 0"},
        BrokenRuleCase{"PairsBelowZero",
                       [] { [[maybe_unused]] const TPairRule<std::uint64_t> rule(0); },
                       "precondition failed: n >= 1"},
        BrokenRuleCase{"PairsOfABoundWhoseSquareOverflows",
                       [] { [[maybe_unused]] const TPairRule<std::uint16_t> rule(257); },
                       "precondition failed: Wide\\{n\\} \\* n <= "}),
    CaseName());

}  // namespace
}  // namespace quorx::engine
