#include "logic/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "logic/value_chain.h"
#include "support/logic/batched_chain.h"
#include "support/logic/below.h"

namespace quorx {
namespace {

TEST(Random, SameSeedSameSequence) {
    TRandom a(123);
    TRandom b(123);
    TRandom c(124);
    int differences = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t x = a.NextValue();
        ASSERT_EQ(x, b.NextValue());
        differences += x != c.NextValue() ? 1 : 0;
    }
    EXPECT_GT(differences, 900);
}

TEST(Random, BoundedValuesUseBothHalvesOfEachOutput) {
    TRandom g(5);
    TRandom raw(5);
    const std::uint64_t x = raw.Next64();
    g.NextHalf();
    EXPECT_TRUE(g.HasPendingHalf());
    EXPECT_EQ(g.NextHalf(), static_cast<std::uint32_t>(x));
    EXPECT_EQ(g, raw);
}

TEST(Random, RandomizeReseedsFromTheClock) {
    TRandom random(0);
    random.NextHalf();
    const TRandom fixed = random;
    random.Randomize();
    const TRandom first = random;
    random.Randomize();
    EXPECT_FALSE(first == fixed);
    EXPECT_FALSE(random == first);
    EXPECT_FALSE(random.HasPendingHalf());
}

// A series takes whole outputs: the values a tip or single draw left of
// its half, and its pending half, wait for the next tip or single draw.
TEST(Random, WholeOutputsLeaveTheValuesAndThePendingHalf) {
    TRandom g(8);
    TRandom outputs(8);
    g.NextValue();
    outputs.Next64();
    const TRandom untouched = g;
    EXPECT_EQ(g.Next64(), outputs.Next64());
    TRandom replay = untouched;
    // The three values left, then the four of the pending half.
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(g.NextValue(), replay.NextValue()) << i;
    }
    EXPECT_FALSE(g.HasPendingHalf());
}

// The values of tips and draws are the batched chain's, four to a half in
// stream order; a rejected half gives none (seed 44808's first half is
// one), and the values left of a half wait for the next call while other
// bounds take whole halves.
TEST(Random, ValuesComeFourToAHalfFromTheChain) {
    for (const std::uint64_t seed : {7ULL, 44808ULL, 56254ULL}) {
        TRandom g(seed);
        TRandom halves(seed);
        for (int h = 0; h < 2000; ++h) {
            const std::uint32_t half = halves.NextHalf();
            const auto values = test::ChainValues<kHalfBits>(half, test::kHalfBounds);
            if (!values) {
                continue;
            }
            for (const std::uint32_t v : *values) {
                ASSERT_EQ(g.NextValue(), v) << "seed " << seed << ", half " << h;
            }
            EXPECT_EQ(g.ValuesLeft(), 0);
            EXPECT_EQ(g, halves);
        }
    }
}

TEST(Random, ValuesLeftOfAHalfStayForTheNextValue) {
    TRandom g(7);
    TRandom replay = g;
    const std::uint32_t first = g.NextValue();
    EXPECT_EQ(g.ValuesLeft(), 3);
    EXPECT_FALSE(g == replay);
    // Below() takes the next half; the three values stay.
    TRandom viaHalf = g;
    replay.NextHalf();
    TRandom replayed = replay;
    EXPECT_EQ(test::Below(viaHalf, 1000), test::Below(replayed, 1000));
    std::array<std::uint32_t, 3> rest{};
    for (std::uint32_t& v : rest) {
        v = viaHalf.NextValue();
    }
    TRandom fresh(7);
    EXPECT_EQ(fresh.NextValue(), first);
    for (const std::uint32_t v : rest) {
        EXPECT_EQ(fresh.NextValue(), v);
    }
    // Seeding drops them.
    g.Seed(7);
    EXPECT_EQ(g.ValuesLeft(), 0);
    EXPECT_EQ(g, TRandom(7));
}

}  // namespace
}  // namespace quorx
