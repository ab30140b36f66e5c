/*
 * Tests the tip editing rules. AddToTip and RemoveFromTip run through tables of cases. A seeded
 * script of random edits is then checked after every step against a std::set capped at six
 * numbers, and against the packed, ascending form. RandomTip must fill all six slots, reach every
 * number from 1 to 49 over 2000 tips, and give the same tip again after reseeding.
 */
#include "logic/tip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "logic/random.h"
#include "support/logic/case_name.h"

namespace quorx {
namespace {

// The tip invariant: filled slots packed to the left, strictly ascending,
// numbers 1 to 49, the rest empty.
::testing::AssertionResult IsWellFormed(const TTip& tip) {
    // The first TipCount slots count as filled, and every later slot must hold kEmptySlot, so a
    // number after a gap fails.
    const int count = TipCount(tip);
    for (int i = 0; i < kTipSlots; ++i) {
        const int n = tip[static_cast<std::size_t>(i)];
        if (i < count && (n < 1 || n > 49)) {
            return ::testing::AssertionFailure() << "slot " << i << " holds " << n;
        }
        if (i >= count && n != kEmptySlot) {
            return ::testing::AssertionFailure() << "slot " << i << " after the gap holds " << n;
        }
        // Each filled slot is compared with the one before it, so {3, 17, 17} fails at slot 2 as a
        // duplicate.
        if (i > 0 && i < count && tip[static_cast<std::size_t>(i - 1)] >= n) {
            return ::testing::AssertionFailure() << "slot " << i << " does not ascend";
        }
    }
    return ::testing::AssertionSuccess();
}

struct AddCase {
    const char* name;
    TTip tip;
    int n;
    TTip expected;
};

class AddToTipTest : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddToTipTest, GivesTheExpectedTip) {
    const AddCase& c = GetParam();
    EXPECT_EQ(AddToTip(c.tip, c.n), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddToTipTest,
    ::testing::Values(
        AddCase{"IntoEmpty", {}, 49, {49}}, AddCase{"InsertsInOrder", {3, 25}, 17, {3, 17, 25}},
        AddCase{"BeforeAll", {10, 20}, 1, {1, 10, 20}},
        AddCase{"AlreadyInTip", {3, 17, 25}, 17, {3, 17, 25}},
        AddCase{"SixthCompletes", {1, 2, 3, 4, 5}, 49, {1, 2, 3, 4, 5, 49}},
        AddCase{"CompleteTipIgnoresNewNumber", {1, 2, 3, 4, 5, 6}, 7, {1, 2, 3, 4, 5, 6}},
        AddCase{"CompleteTipIgnoresOwnNumber", {1, 2, 3, 4, 5, 6}, 3, {1, 2, 3, 4, 5, 6}}),
    CaseName());

struct RemoveCase {
    const char* name;
    TTip tip;
    int slot;
    TTip expected;
    bool removed;
};

class RemoveFromTipTest : public ::testing::TestWithParam<RemoveCase> {};

TEST_P(RemoveFromTipTest, GivesTheExpectedTip) {
    const RemoveCase& c = GetParam();
    // removed tells whether a number left the tip; an empty slot, as in EmptySlotChangesNothing,
    // gives false and the tip unchanged.
    const TRemoval r = RemoveFromTip(c.tip, c.slot);
    EXPECT_EQ(r.tip, c.expected);
    EXPECT_EQ(r.removed, c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoveFromTipTest,
    ::testing::Values(
        RemoveCase{"ClosesTheGap", {4, 9, 12, 30, 41, 49}, 1, {4, 12, 30, 41, 49}, true},
        RemoveCase{"LastSlot", {4, 9, 12, 30, 41, 49}, 5, {4, 9, 12, 30, 41}, true},
        RemoveCase{"OnlyNumber", {8}, 0, {}, true},
        RemoveCase{"EmptySlotChangesNothing", {8, 9}, 4, {8, 9}, false},
        RemoveCase{"EmptyTip", {}, 0, {}, false}),
    CaseName());

// Any sequence of adds and removes behaves like a set of at most six
// numbers, and the tip stays well formed after every step.
TEST(TipRules, AnySequenceOfEditsKeepsTheInvariant) {
    std::mt19937 script(7);
    for (int sequence = 0; sequence < 200; ++sequence) {
        TTip tip{};
        std::set<int> model;
        for (int step = 0; step < 60; ++step) {
            // About two steps in three add a number from 1 to 49; the others remove slot 0 to 5,
            // which may be empty.
            if (script() % 3 != 0) {
                const int n = static_cast<int>(script() % 49) + 1;
                tip = AddToTip(tip, n);
                // A complete tip ignores any new number, so the model only inserts while it holds
                // fewer than six; a number already held changes neither.
                if (model.size() < 6) {
                    model.insert(n);
                }
            } else {
                const int slot = static_cast<int>(script() % 6);
                // The tip holds the model's numbers packed left in ascending order, so slot s is
                // filled exactly when s is below the model's size. It then holds the model's s-th
                // smallest number, which is the one erased.
                const bool filled = slot < static_cast<int>(model.size());
                if (filled) {
                    model.erase(std::next(model.begin(), slot));
                }
                const TRemoval r = RemoveFromTip(tip, slot);
                ASSERT_EQ(r.removed, filled);
                tip = r.tip;
            }
            ASSERT_TRUE(IsWellFormed(tip)) << "sequence " << sequence << " step " << step;
            ASSERT_EQ(TipCount(tip), static_cast<int>(model.size()));
            // Compares the model with the leading slots in order; the empty tail is left to
            // IsWellFormed.
            ASSERT_TRUE(std::equal(model.begin(), model.end(), tip.begin()));
        }
    }
}

TEST(TipRules, RandomTipIsCompleteWhateverTheTipHeld) {
    TRandom random(1);
    std::array<int, 50> seen{};
    for (int i = 0; i < 2000; ++i) {
        const TTip tip = RandomTip(random);
        ASSERT_EQ(TipCount(tip), 6);
        ASSERT_TRUE(IsWellFormed(tip));
        for (const auto n : tip) {
            ++seen[n];
        }
    }
    // Every number turns up: the tip is not stuck on a few.
    EXPECT_EQ(std::count(seen.begin() + 1, seen.end(), 0), 0);
}

TEST(TipRules, RandomTipRepeatsForTheSameSeed) {
    TRandom random(99);
    const TTip first = RandomTip(random);
    // Reseeding with the same value must restart the same stream, so the second tip equals the
    // first.
    random.Seed(99);
    EXPECT_EQ(RandomTip(random), first);
}

}  // namespace
}  // namespace quorx
