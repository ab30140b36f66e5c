// Every producer against the rule, half by half: the same values in the
// same order, the same rejected places, nothing written past the values.
#include "engine/value_producers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "logic/random.h"
#include "logic/value_chain.h"
#include "support/engine/engine_parts.h"
#include "support/logic/batched_chain.h"

namespace quorx::engine {
namespace {

using Producer = const TValueProducer*;

// P^-1 mod 2^32 (P is odd), by Newton's iteration: the half whose final
// residue is r is r * P^-1, which lets the cases place rejected halves.
constexpr std::uint32_t kInverseProduct = [] {
    // Newton's iteration needs p odd; starting from p itself is right to the low 3 bits, since p *
    // p is 1 mod 8 for any odd p, and each step doubles the correct bits: 3, 6, 12, 24, 48, so
    // five steps cover all 32.
    const auto p = static_cast<std::uint32_t>(kHalfProduct);
    std::uint32_t inverse = p;
    for (int i = 0; i < 5; ++i) {
        inverse *= 2U - p * inverse;
    }
    return inverse;
}();
static_assert(static_cast<std::uint32_t>(kHalfProduct) * kInverseProduct == 1U);

// Multiplying the result by P gives back residue mod 2^32, so the half's product has exactly that
// low word; residue 0 gives half 0.
constexpr std::uint32_t HalfWithResidue(std::uint32_t residue) {
    return residue * kInverseProduct;
}

// One run's outcome: values in output order, rejected as half indices (output k's high half is 2k,
// its low half 2k + 1), and whether the bytes past the values kept their canary.
struct TProduced {
    std::vector<std::uint8_t> values;
    std::vector<std::uint32_t> rejected;
    bool untouchedAfter = true;
};

// The reference: walks the halves high first, then low, as the producer must; an accepted half
// adds its four values plus base, a rejected one adds its index.
TProduced Model(const std::vector<std::uint64_t>& outputs, std::uint8_t base) {
    TProduced model;
    for (std::size_t i = 0; i < 2 * outputs.size(); ++i) {
        const std::uint64_t output = outputs[i / 2];
        const auto half = static_cast<std::uint32_t>(i % 2 == 0 ? output >> 32 : output);
        if (const auto values = test::ChainValues<kHalfBits>(half, test::kHalfBounds)) {
            for (const std::uint32_t v : *values) {
                model.values.push_back(static_cast<std::uint8_t>(v + base));
            }
        } else {
            model.rejected.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return model;
}

// The buffers hold the most a run could write: 8 bytes per output and one index per half. With 16
// outputs and 1 rejection, written is 4 * (32 - 1) = 124, and bytes 124 to 127 must still hold the
// canary.
TProduced Produce(const TValueProducer& producer, const std::vector<std::uint64_t>& outputs,
                  std::uint8_t base) {
    constexpr std::uint8_t kCanary = 0xA5;
    std::vector<std::uint8_t> out(8 * outputs.size(), kCanary);
    std::vector<std::uint32_t> rejected(2 * outputs.size());
    const int rejections = producer.Produce(outputs.data(), static_cast<int>(outputs.size()), base,
                                            out.data(), rejected.data());
    const std::size_t written = 4 * (2 * outputs.size() - static_cast<std::size_t>(rejections));
    TProduced produced;
    produced.values.assign(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(written));
    produced.rejected.assign(rejected.begin(), rejected.begin() + rejections);
    for (std::size_t i = written; i < out.size(); ++i) {
        produced.untouchedAfter = produced.untouchedAfter && out[i] == kCanary;
    }
    return produced;
}

class ProducerMatchesTheRule : public ::testing::TestWithParam<std::tuple<Producer, std::uint8_t>> {
protected:
    // The rejected places are an EXPECT, so the values are still compared; the size ASSERT keeps
    // the loop inside both vectors, and the loop stops at the first differing value and names its
    // index.
    void Check(const std::vector<std::uint64_t>& outputs) {
        const auto [producer, base] = GetParam();
        const TProduced expected = Model(outputs, base);
        const TProduced produced = Produce(*producer, outputs, base);
        EXPECT_EQ(produced.rejected, expected.rejected);
        ASSERT_EQ(produced.values.size(), expected.values.size());
        for (std::size_t i = 0; i < expected.values.size(); ++i) {
            ASSERT_EQ(produced.values[i], expected.values[i]) << "value " << i;
        }
        EXPECT_TRUE(produced.untouchedAfter);
    }
};

TEST_P(ProducerMatchesTheRule, GeneratorOutputs) {
    // 2^17 halves hold some six rejected ones.
    TRandom generator(20261216);
    std::vector<std::uint64_t> outputs(65536);
    for (std::uint64_t& output : outputs) {
        output = generator.Next64();
    }
    Check(outputs);
    // Lengths of one and two blocks.
    Check({outputs.begin(), outputs.begin() + TValueProducer::kOutputsPerBlock});
    Check({outputs.begin(), outputs.begin() + 2 * TValueProducer::kOutputsPerBlock});
}

// A rejected half at every place of a block, then two and all of them,
// with the residues right at the threshold on both sides.
TEST_P(ProducerMatchesTheRule, RejectedHalvesAtEveryPlace) {
    // Residues below kHalfThreshold are rejected, so these two halves sit on either side of the
    // edge; rejected places alternate between that edge and residue 0.
    constexpr int kHalves = 2 * TValueProducer::kOutputsPerBlock;
    const std::uint32_t lastRejected = HalfWithResidue(kHalfThreshold - 1);
    const std::uint32_t firstKept = HalfWithResidue(kHalfThreshold);
    std::vector<std::uint32_t> halves;
    const auto block = [&](auto rejectedAt) {
        for (int h = 0; h < kHalves; ++h) {
            halves.push_back(
                rejectedAt(h)
                    ? (h % 2 == 0 ? lastRejected : HalfWithResidue(0))
                    : (h % 3 == 0 ? firstKept : 0x9E3779B9U * static_cast<std::uint32_t>(h + 1)));
        }
    };
    // One block per place with a single rejected half, then one rejected near each end, all
    // rejected, every high half rejected and none rejected.
    for (int place = 0; place < kHalves; ++place) {
        block([&](int h) { return h == place; });
    }
    block([](int h) { return h == 1 || h == kHalves - 2; });
    block([](int) { return true; });
    block([](int h) { return h % 2 == 0; });
    block([](int) { return false; });
    std::vector<std::uint64_t> outputs;
    // Each block adds an even number of halves, so they pair up; the first of a pair becomes the
    // high word, matching the order Model reads them in.
    for (std::size_t i = 0; i < halves.size(); i += 2) {
        outputs.push_back(std::uint64_t{halves[i]} << 32 | halves[i + 1]);
    }
    Check(outputs);
}

// The producer's name through TestName, then the base, as in a suffix of _Base0 or _Base1.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<Producer, std::uint8_t>>& param) {
    return test::TestName(std::get<0>(param.param)->name) + "_Base" +
           std::to_string(std::get<1>(param.param));
}

// Every tested producer runs with base 0 and with base 1.
INSTANTIATE_TEST_SUITE_P(Producers, ProducerMatchesTheRule,
                         ::testing::Combine(::testing::ValuesIn(test::TestedValueProducers()),
                                            ::testing::Values(std::uint8_t{0}, std::uint8_t{1})),
                         CaseName);

}  // namespace
}  // namespace quorx::engine
