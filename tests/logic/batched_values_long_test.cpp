// Every one of the 2^32 halves through the batched rule at bound 49, four
// values a half: each of the 49^4 tuples must come out exactly 745 times
// and exactly 2^32 mod 49^4 = 190551 halves be rejected. Counted for the
// way the generator takes the values one at a time and for every producer
// this processor can run, the portable one being the rule as written.
// Some seconds per count in an optimised build, so these carry the label
// "long"; the planted wrong rules fail the same count in the unlabelled
// tests.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "logic/engine/batched_values.h"
#include "logic/engine/value_producers.h"
#include "tuple_count.h"

namespace quorx::engine {
namespace {

// The tally of TTupleCount, cut down to four values below 49 so that it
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
        const bool inBounds = (v[0] < kValueBound) & (v[1] < kValueBound) & (v[2] < kValueBound) &
                              (v[3] < kValueBound);
        if (!inBounds) [[unlikely]] {
            ++strays_;
            return;
        }
        AddTuple(
            ((static_cast<std::uint32_t>(v[0]) * kValueBound + static_cast<std::uint32_t>(v[1])) *
                 kValueBound +
             static_cast<std::uint32_t>(v[2])) *
                kValueBound +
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

// Effect: count(first, end) for both halves of the 2^32 words, one thread
// each; returns the merged tally.
template <class CountRange>
bool CountEveryHalf(CountRange count) {
    constexpr std::uint64_t kMiddle = kWords<kHalfBits> / 2;
    THalfCount upper;
    std::thread worker([&] { count(kMiddle, kWords<kHalfBits>, upper); });
    THalfCount lower;
    count(0, kMiddle, lower);
    worker.join();
    lower.Merge(upper);
    return lower.ProvesExact();
}

template <class Rule>
bool CountRule(Rule rule) {
    return CountEveryHalf([&](std::uint64_t first, std::uint64_t end, THalfCount& tally) {
        for (std::uint64_t x = first; x < end; ++x) {
            const auto values = rule(static_cast<std::uint32_t>(x));
            if (values) {
                tally.Add(*values);
            } else {
                tally.Reject();
            }
        }
    });
}

// The producer fed with outputs whose halves are the words in order.
bool CountProducer(const TValueProducer& producer) {
    return CountEveryHalf([&](std::uint64_t first, std::uint64_t end, THalfCount& tally) {
        constexpr int kOutputs = 4096;
        std::vector<std::uint64_t> outputs(kOutputs);
        std::vector<std::uint8_t> values(8 * kOutputs);
        std::vector<std::uint32_t> rejected(2 * kOutputs);
        for (std::uint64_t x = first; x < end; x += 2 * kOutputs) {
            for (std::size_t i = 0; i < outputs.size(); ++i) {
                const std::uint64_t high = x + 2 * i;
                outputs[i] = high << 32 | (high + 1);
            }
            const int rejections =
                producer.produce(outputs.data(), kOutputs, 0, values.data(), rejected.data());
            const std::uint8_t* value = values.data();
            int next = 0;
            for (std::uint32_t h = 0; h < 2 * kOutputs; ++h) {
                if (next < rejections && rejected[static_cast<std::size_t>(next)] == h) {
                    tally.Reject();
                    ++next;
                    continue;
                }
                // A half's four values as one word, checked below 49 all at
                // once: a byte of 49 or more carries into its top bit.
                std::uint32_t word = 0;
                std::memcpy(&word, value, sizeof word);
                value += kValuesPerHalf;
                if (((word | (word + 0x4F4F4F4FU)) & 0x80808080U) != 0) {
                    tally.Add(std::array<std::uint32_t, 4>{50, 0, 0, 0});
                    continue;
                }
                tally.AddTuple((((word & 0xFF) * kValueBound + (word >> 8 & 0xFF)) * kValueBound +
                                (word >> 16 & 0xFF)) *
                                   kValueBound +
                               (word >> 24));
            }
        }
    });
}

TEST(BatchedValuesEveryHalf, ValuesOneAtATime) {
    EXPECT_TRUE(CountRule([](std::uint32_t x) -> std::optional<std::array<std::uint32_t, 4>> {
        if (!HalfAccepted(x)) {
            return std::nullopt;
        }
        std::array<std::uint32_t, kValuesPerHalf> values{};
        for (std::uint32_t& v : values) {
            v = NextChainValue(x);
        }
        return values;
    }));
}

TEST(BatchedValuesEveryHalf, EveryProducer) {
    for (const TValueProducer* producer : AvailableValueProducers()) {
        EXPECT_TRUE(CountProducer(*producer)) << producer->name;
    }
}

}  // namespace
}  // namespace quorx::engine
