// Every one of the 2^32 halves through the batched rule at bound 49, four
// values a half: each of the 49^4 tuples must come out exactly 745 times
// and exactly 2^32 mod 49^4 = 190551 halves be rejected. Counted for the
// portable producer, the rule as written, against which the generator's way
// of taking the values one at a time and every other producer this
// processor can run are held half by half. Some seconds in an optimised
// build, so this carries the label "long"; the planted wrong rules fail the
// same count in the unlabelled tests.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/value_producers.h"
#include "logic/value_chain.h"
#include "support/engine/engine_parts.h"
#include "support/logic/batched_chain.h"

namespace quorx::engine {
namespace {

using test::kWords;
constexpr std::uint32_t kBound = kHighestNumber;

// The tally of the logic tests' tuple count, cut down to four values below 49 so that it
// keeps up with 2^32 halves: an exact rule gives the tuples in ascending
// order, so equal tuples in a row are counted as one run.
// Cache-line aligned: the two threads tally side by side on the stack.
class alignas(64) THalfCount {
public:
    THalfCount() : counts_(kHalfProduct, 0) {}
    THalfCount(const THalfCount&) = delete;
    THalfCount& operator=(const THalfCount&) = delete;

    template <class Values>
    void Add(const Values& v) {
        const bool inBounds = (v[0] < kBound) & (v[1] < kBound) & (v[2] < kBound) & (v[3] < kBound);
        if (!inBounds) [[unlikely]] {
            ++strays_;
            return;
        }
        AddTuple(((static_cast<std::uint32_t>(v[0]) * kBound + static_cast<std::uint32_t>(v[1])) *
                      kBound +
                  static_cast<std::uint32_t>(v[2])) *
                     kBound +
                 static_cast<std::uint32_t>(v[3]));
    }

    // Precondition: tuple < 49^4.
    void AddTuple(std::uint32_t tuple) {
        if (tuple != runTuple_) [[unlikely]] {
            counts_[runTuple_] += run_;
            runTuple_ = tuple;
            run_ = 0;
        }
        ++run_;
    }
    void Reject() { ++rejected_; }

    // Effect: adds other's tally to this one's.
    void Merge(THalfCount& other) {
        Flush();
        other.Flush();
        for (std::size_t t = 0; t < counts_.size(); ++t) {
            counts_[t] += other.counts_[t];
        }
        rejected_ += other.rejected_;
        strays_ += other.strays_;
    }

    // Precondition: Flush() since the last Add.
    bool ProvesExact() const {
        if (strays_ != 0 || rejected_ != kHalfThreshold) {
            return false;
        }
        for (const std::uint32_t count : counts_) {
            if (count != kWords<kHalfBits> / kHalfProduct) {
                return false;
            }
        }
        return true;
    }

private:
    void Flush() {
        counts_[runTuple_] += run_;
        run_ = 0;
    }

    std::vector<std::uint32_t> counts_;
    std::uint32_t runTuple_ = 0;
    std::uint32_t run_ = 0;
    std::uint64_t rejected_ = 0;
    std::uint64_t strays_ = 0;
};

// One thread's share of the pass over all halves: the portable producer's
// values counted, and every other form of the rule held against them.
struct alignas(64) TPass {
    THalfCount tally;
    bool oneAtATimeAgrees = true;
    std::array<bool, 3> producerAgrees{true, true, true};
};

// Effect: runs the words [first, end) through every producer, as outputs
// whose halves are the words in order, and through the generator's way of
// taking them one at a time.
void PassOver(std::uint64_t first, std::uint64_t end, TPass& pass) {
    const auto producers = test::TestedValueProducers();
    constexpr int kOutputs = 4096;
    constexpr std::size_t kHalves = 2 * kOutputs;
    std::vector<std::uint64_t> outputs(kOutputs);
    std::vector<std::uint8_t> values(8 * kOutputs);
    std::vector<std::uint32_t> rejected(kHalves);
    std::vector<std::uint8_t> otherValues(values.size());
    std::vector<std::uint32_t> otherRejected(rejected.size());
    for (std::uint64_t x = first; x < end; x += kHalves) {
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            const std::uint64_t high = x + 2 * i;
            outputs[i] = high << 32 | (high + 1);
        }
        const int rejections = PortableValueProducer().Produce(outputs.data(), kOutputs, 0,
                                                               values.data(), rejected.data());
        const std::uint8_t* value = values.data();
        int next = 0;
        for (std::uint32_t h = 0; h < kHalves; ++h) {
            const auto half = static_cast<std::uint32_t>(x + h);
            const bool kept = next == rejections || rejected[static_cast<std::size_t>(next)] != h;
            pass.oneAtATimeAgrees = pass.oneAtATimeAgrees && HalfAccepted(half) == kept;
            if (!kept) {
                pass.tally.Reject();
                ++next;
                continue;
            }
            // A half's four values as one word, the first in the low byte
            // on every byte order, checked below 49 all at once: a byte of
            // 49 or more carries into its top bit.
            const std::uint32_t word = std::uint32_t{value[0]} | std::uint32_t{value[1]} << 8 |
                                       std::uint32_t{value[2]} << 16 |
                                       std::uint32_t{value[3]} << 24;
            value += kValuesPerHalf;
            std::uint32_t residue = half;
            for (int k = 0; k < 4; ++k) {
                pass.oneAtATimeAgrees =
                    pass.oneAtATimeAgrees && NextChainValue(residue) == (word >> (8 * k) & 0xFF);
            }
            if (((word | (word + 0x4F4F4F4FU)) & 0x80808080U) != 0) {
                pass.tally.Add(std::array<std::uint32_t, 4>{kBound, 0, 0, 0});
                continue;
            }
            pass.tally.AddTuple(
                (((word & 0xFF) * kBound + (word >> 8 & 0xFF)) * kBound + (word >> 16 & 0xFF)) *
                    kBound +
                (word >> 24));
        }
        const std::size_t written = 4 * (kHalves - static_cast<std::size_t>(rejections));
        for (std::size_t p = 1; p < producers.size(); ++p) {
            const int otherRejections = producers[p]->Produce(
                outputs.data(), kOutputs, 0, otherValues.data(), otherRejected.data());
            pass.producerAgrees[p] =
                pass.producerAgrees[p] && otherRejections == rejections &&
                std::memcmp(otherValues.data(), values.data(), written) == 0 &&
                std::memcmp(otherRejected.data(), rejected.data(),
                            sizeof(std::uint32_t) * static_cast<std::size_t>(rejections)) == 0;
        }
    }
}

// The portable producer is the rule as written (the chain step by step,
// then the threshold); it is counted, and the others must give the very
// same bytes for every half.
TEST(BatchedValuesEveryHalf, CountedOnceAndMatchedByEveryForm) {
    constexpr std::uint64_t kMiddle = kWords<kHalfBits> / 2;
    TPass upper;
    std::thread worker([&] { PassOver(kMiddle, kWords<kHalfBits>, upper); });
    TPass lower;
    PassOver(0, kMiddle, lower);
    worker.join();
    lower.tally.Merge(upper.tally);

    EXPECT_TRUE(lower.tally.ProvesExact());
    EXPECT_TRUE(lower.oneAtATimeAgrees && upper.oneAtATimeAgrees);
    const auto producers = test::TestedValueProducers();
    for (std::size_t p = 1; p < producers.size(); ++p) {
        EXPECT_TRUE(lower.producerAgrees[p] && upper.producerAgrees[p]) << producers[p]->name;
    }
}

}  // namespace
}  // namespace quorx::engine
