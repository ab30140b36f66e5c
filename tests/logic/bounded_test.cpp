#include "logic/bounded.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "logic/random.h"

namespace quorx {
namespace {

__extension__ using U128 = unsigned __int128;

// Every word of 16 bits through the rule at every bound whose square fits:
// each pair, read as first * n + second, must come from exactly
// floor(2^16 / n^2) words, and exactly 2^16 mod n^2 words be rejected.
TEST(PairRule, EverySixteenBitWordAtEveryBound) {
    constexpr std::uint32_t kWords = 1U << 16;
    for (std::uint32_t n = 1; n <= 256; ++n) {
        const TPairRule<std::uint16_t> rule(static_cast<std::uint16_t>(n));
        const std::uint32_t pairs = n * n;
        std::vector<std::uint32_t> seen(pairs, 0);
        std::uint32_t rejected = 0;
        for (std::uint32_t x = 0; x < kWords; ++x) {
            const auto pair = rule.Apply(static_cast<std::uint16_t>(x));
            ASSERT_LT(pair.first, n);
            ASSERT_LT(pair.second, n);
            if (pair.accepted) {
                ++seen[pair.first * n + pair.second];
            } else {
                ++rejected;
            }
        }
        for (std::uint32_t v = 0; v < pairs; ++v) {
            ASSERT_EQ(seen[v], kWords / pairs) << "bound " << n << ", pair " << v;
        }
        EXPECT_EQ(rejected, kWords % pairs) << n;
        EXPECT_EQ(rule.RejectThreshold(), kWords % pairs) << n;
    }
}

// The program's instance, 64-bit words at the outcomes' bound, against
// the identity the rule rests on, worked out here in 128 bits: the pair is
// floor(x * n^2 / 2^64) and x is rejected exactly when x * n^2 mod 2^64
// lies below 2^64 mod n^2.
TEST(PairRule, SixtyFourBitWordsAtTheOutcomesBound) {
    constexpr std::uint64_t kN = 601304088;
    constexpr std::uint64_t kSquare = kN * kN;
    const TPairRule<std::uint64_t> rule(kN);
    constexpr auto kThreshold = static_cast<std::uint64_t>((U128{1} << 64) % kSquare);
    EXPECT_EQ(rule.RejectThreshold(), kThreshold);
    EXPECT_EQ(kThreshold, 6847155188452672ULL);

    const auto expectAsTheIdentity = [&](std::uint64_t x) {
        const U128 product = U128{x} * kSquare;
        const auto pairs = static_cast<std::uint64_t>(product >> 64);
        const auto residue = static_cast<std::uint64_t>(product);
        const auto pair = rule.Apply(x);
        ASSERT_EQ(pair.first * kN + pair.second, pairs) << x;
        ASSERT_EQ(pair.accepted, residue >= kThreshold) << x;
    };
    // The ends, and the words about the first and last rejected ones of
    // each of the first and last pairs.
    for (const std::uint64_t x :
         {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0}, ~std::uint64_t{0} - 1}) {
        expectAsTheIdentity(x);
    }
    constexpr std::uint64_t kWordsPerPair = 51;  // floor(2^64 / n^2)
    for (const std::uint64_t pair : {std::uint64_t{1}, std::uint64_t{2}, kSquare - 1}) {
        const auto start = static_cast<std::uint64_t>(((U128{pair} << 64) + kSquare - 1) / kSquare);
        for (std::uint64_t x = start - 2; x != start + kWordsPerPair + 3; ++x) {
            expectAsTheIdentity(x);
        }
    }
    TRandom random(20261217);
    int rejected = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::uint64_t x = random.Next64();
        expectAsTheIdentity(x);
        rejected += rule.Apply(x).accepted ? 0 : 1;
    }
    // One output in 2,700 is rejected: about 370 of a million.
    EXPECT_GT(rejected, 250);
    EXPECT_LT(rejected, 500);
}

}  // namespace
}  // namespace quorx
