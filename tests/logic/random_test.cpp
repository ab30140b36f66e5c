#include "logic/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "logic/value_chain.h"
#include "support/logic/batched_chain.h"
#include "support/logic/below.h"

namespace quorx {
namespace {

TEST(Random, StaysBelowTheBound) {
    TRandom g(1);
    for (const std::uint32_t n : {1U, 2U, 3U, 49U, 1U << 31, 0xffffffffU}) {
        for (int i = 0; i < 10000; ++i) {
            ASSERT_LT(test::Below(g, n), n);
        }
    }
}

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

// Skipping outputs is what the series loop relies on to hand back values
// it produced ahead; it must land where stepping lands.
TEST(Random, SkippingEqualsStepping) {
    for (const std::uint64_t k : {0ULL, 1ULL, 2ULL, 1000ULL, 123457ULL}) {
        TRandom stepped(99);
        TRandom skipped(99);
        for (std::uint64_t i = 0; i < k; ++i) {
            stepped.Next64();
        }
        skipped.SkipOutputs(k);
        EXPECT_EQ(stepped, skipped) << k;
    }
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

TEST(Random, RejectThresholdIsTwoToThe32ModN) {
    EXPECT_EQ(test::RejectThreshold(49), 4294967296ULL % 49);
    EXPECT_EQ(test::RejectThreshold(1), 0U);
    EXPECT_EQ(test::RejectThreshold(3), 1U);
}

TEST(Random, RandomizeReseedsFromTheClock) {
    TRandom random(0);
    random.NextHalf();
    const std::uint64_t fixed = random.State();
    random.Randomize();
    const std::uint64_t first = random.State();
    random.Randomize();
    EXPECT_NE(first, fixed);
    EXPECT_NE(random.State(), first);
    EXPECT_FALSE(random.HasPendingHalf());
}

// Skipping halves is how the series loop hands back the values it made
// ahead: it must land where as many NextHalf() calls land, from a pending
// half or from a whole output, for even and odd counts.
TEST(Random, SkippingHalvesEqualsTakingThem) {
    for (const bool pending : {false, true}) {
        for (const std::uint64_t halves :
             {0ULL, 1ULL, 2ULL, 3ULL, 4ULL, 2047ULL, 2048ULL, 2049ULL}) {
            TRandom taken(31);
            if (pending) {
                taken.NextHalf();
            }
            TRandom skipped = taken;
            for (std::uint64_t i = 0; i < halves; ++i) {
                taken.NextHalf();
            }
            skipped.SkipHalves(halves);
            EXPECT_EQ(skipped, taken) << halves << (pending ? " from a pending half" : "");
            EXPECT_EQ(skipped.NextHalf(), taken.NextHalf()) << halves;
        }
    }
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
