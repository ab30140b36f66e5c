// The batched rule proven exact by counting: every word of 8 and 16 bits
// for many bound tuples, and at the program's 32-bit halves and bound 49
// every word of whole runs of tuples (all 2^32 halves are counted in the
// long tests). Wrong rejections planted in the same count must fail it.
#include "logic/value_chain.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/logic/batched_chain.h"
#include "tuple_count.h"

namespace quorx::test {
namespace {

using proof::TPlantedFault;
using proof::TTupleCount;

constexpr std::array kFaults = {TPlantedFault::kNoRejection, TPlantedFault::kThresholdPlusOne,
                                TPlantedFault::kRejectBelowProduct};

template <std::size_t K>
std::string Describe(const TBounds<K>& bounds) {
    std::ostringstream text;
    for (const std::uint64_t b : bounds) {
        text << b << ' ';
    }
    return text.str();
}

// Effect: counts every W-bit word under the rule and under each planted
// fault for each tuple; appends what went wrong to failures.
template <int W, std::size_t K>
void ProveOverAllWords(const std::vector<TBounds<K>>& tuples, std::vector<std::string>& failures) {
    for (const TBounds<K>& bounds : tuples) {
        TTupleCount exact(bounds);
        exact.AddWords(0, kWords<W>, [&](std::uint32_t x) { return ChainValues<W>(x, bounds); });
        if (!exact.ProvesExact<W>()) {
            failures.push_back("rule, bounds " + Describe(bounds));
        }
        // Without rejection the rule is only exact where P divides 2^W.
        const bool divides = ChainThreshold<W>(ChainProduct(bounds)) == 0;
        for (const TPlantedFault fault : kFaults) {
            TTupleCount planted(bounds);
            planted.AddWords(0, kWords<W>, proof::TFaultyChain<W, K>(fault, bounds));
            const bool mayPass = fault == TPlantedFault::kNoRejection && divides;
            if (planted.ProvesExact<W>() != mayPass) {
                failures.push_back("fault " + std::to_string(static_cast<int>(fault)) +
                                   ", bounds " + Describe(bounds));
            }
        }
    }
}

// Every tuple of K bounds from 1 up whose product is at most `limit`.
template <std::size_t K>
std::vector<TBounds<K>> AllTuplesUpTo(std::uint64_t limit) {
    std::vector<TBounds<K>> tuples;
    TBounds<K> bounds;
    bounds.fill(1);
    for (;;) {
        tuples.push_back(bounds);
        std::size_t k = 0;
        while (k < K) {
            ++bounds[k];
            if (ChainProduct(bounds) <= limit) {
                break;
            }
            bounds[k] = 1;
            ++k;
        }
        if (k == K) {
            return tuples;
        }
    }
}

// Every pair of the bounds whose product is at most `limit`.
std::vector<TBounds<2>> PairsUpTo(const std::vector<std::uint64_t>& from, std::uint64_t limit) {
    std::vector<TBounds<2>> tuples;
    for (const std::uint64_t a : from) {
        for (const std::uint64_t b : from) {
            if (a * b <= limit) {
                tuples.push_back({a, b});
            }
        }
    }
    return tuples;
}

TEST(BatchedValues, EveryEightBitWordForEveryTupleUpToThreeValues) {
    std::vector<std::string> failures;
    ProveOverAllWords<8, 1>(AllTuplesUpTo<1>(256), failures);
    ProveOverAllWords<8, 2>(AllTuplesUpTo<2>(256), failures);
    ProveOverAllWords<8, 3>(AllTuplesUpTo<3>(256), failures);
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures, first: " << failures.front();
}

TEST(BatchedValues, EverySixteenBitWordForChosenTuples) {
    std::vector<std::string> failures;
    std::vector<TBounds<1>> singles;
    for (std::uint64_t b = 1; b <= 64; ++b) {
        singles.push_back({b});
    }
    for (const std::uint64_t b : {255U, 256U, 257U, 1000U, 2401U, 4095U, 4096U, 4097U, 32767U,
                                  32768U, 32769U, 65535U, 65536U}) {
        singles.push_back({b});
    }
    ProveOverAllWords<16, 1>(singles, failures);
    ProveOverAllWords<16, 2>(
        PairsUpTo({1, 2, 3, 7, 16, 47, 48, 49, 50, 51, 255, 256, 257}, kWords<16>), failures);
    ProveOverAllWords<16, 3>({{49, 49, 27}, {7, 7, 7}, {2, 3, 5}, {255, 256, 1}, {40, 40, 40}},
                             failures);
    ProveOverAllWords<16, 4>(
        {{16, 16, 16, 16}, {15, 16, 17, 16}, {49, 1, 49, 1}, {7, 7, 7, 7}, {2, 3, 5, 7}}, failures);
    EXPECT_TRUE(failures.empty()) << failures.size() << " failures, first: " << failures.front();
}

// The four values of a half taken one at a time, as the generator hands
// them out: the one-multiplication test first, then the chain step by step.
std::optional<std::array<std::uint32_t, kValuesPerHalf>> ValuesOneAtATime(std::uint32_t half) {
    if (!HalfAccepted(half)) {
        return std::nullopt;
    }
    std::array<std::uint32_t, kValuesPerHalf> values{};
    std::uint32_t residue = half;
    for (std::uint32_t& v : values) {
        v = NextChainValue(residue);
    }
    return values;
}

// Runs of whole tuples at the start, the middle and the end of the halves;
// the last run holds the one half whose residue equals the threshold.
struct TupleRun {
    std::uint64_t first;
    std::uint64_t end;
};
constexpr std::array<TupleRun, 3> kRuns = {{{0, 4096},
                                            {kHalfProduct / 2 - 2048, kHalfProduct / 2 + 2048},
                                            {kHalfProduct - 4096, kHalfProduct}}};
constexpr std::uint64_t kWordsPerTuple = kWords<kHalfBits> / kHalfProduct;
static_assert(kWordsPerTuple == 745);

template <class Rule>
bool WholeRunsComeOutExact(Rule rule) {
    bool exact = true;
    for (const TupleRun& run : kRuns) {
        TTupleCount count(kHalfBounds, run.first, run.end);
        count.AddWords(proof::FirstWordOf<kHalfBits>(run.first, kHalfProduct),
                       proof::FirstWordOf<kHalfBits>(run.end, kHalfProduct), rule);
        exact = exact && count.Strays() == 0 && count.EveryTupleOccurs(kWordsPerTuple);
    }
    return exact;
}

TEST(BatchedValues, HalvesOfWholeTupleRunsAtBound49) {
    EXPECT_TRUE(WholeRunsComeOutExact(
        [](std::uint32_t x) { return ChainValues<kHalfBits>(x, kHalfBounds); }));
    EXPECT_TRUE(WholeRunsComeOutExact(ValuesOneAtATime));
    for (const TPlantedFault fault : kFaults) {
        EXPECT_FALSE(WholeRunsComeOutExact(
            proof::TFaultyChain<kHalfBits, kValuesPerHalf>(fault, kHalfBounds)))
            << "fault " << static_cast<int>(fault);
    }
}

}  // namespace
}  // namespace quorx::test
