#pragma once

// The count that proves a batched rule exact: run it over words, tally
// every tuple of values it gives and every word it rejects. Over all 2^W
// words an exact rule gives each tuple floor(2^W / P) times and rejects
// exactly 2^W mod P words; over the words of a run of whole tuples it gives
// each of those tuples floor(2^W / P) times and nothing else.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "support/logic/batched_chain.h"

namespace quorx::test::proof {

class TTupleCount {
public:
    // Tallies the tuples firstTuple to endTuple - 1 (in mixed radix, the
    // first value the most significant digit).
    template <std::size_t K>
    TTupleCount(const TBounds<K>& bounds, std::uint64_t firstTuple, std::uint64_t endTuple)
        : bounds_(bounds.begin(), bounds.end()),
          firstTuple_(firstTuple),
          counts_(static_cast<std::size_t>(endTuple - firstTuple), 0) {}

    template <std::size_t K>
    explicit TTupleCount(const TBounds<K>& bounds) : TTupleCount(bounds, 0, ChainProduct(bounds)) {}

    // Effect: counts one tuple; a value out of its bound or a tuple
    // outside the tallied run counts as a stray.
    template <class Values>
    void Add(const Values& values) {
        std::uint64_t tuple = 0;
        for (std::size_t k = 0; k < bounds_.size(); ++k) {
            if (values[k] >= bounds_[k]) {
                ++strays_;
                return;
            }
            tuple = tuple * bounds_[k] + values[k];
        }
        if (tuple < firstTuple_ || tuple - firstTuple_ >= counts_.size()) {
            ++strays_;
            return;
        }
        ++counts_[static_cast<std::size_t>(tuple - firstTuple_)];
    }

    void Reject() { ++rejected_; }

    // Effect: counts what rule(x) gives for every word in [first, end).
    template <class Rule>
    void AddWords(std::uint64_t first, std::uint64_t end, Rule rule) {
        for (std::uint64_t x = first; x < end; ++x) {
            const auto values = rule(static_cast<std::uint32_t>(x));
            if (values) {
                Add(*values);
            } else {
                Reject();
            }
        }
    }

    bool EveryTupleOccurs(std::uint64_t times) const {
        for (const std::uint32_t count : counts_) {
            if (count != times) {
                return false;
            }
        }
        return true;
    }
    std::uint64_t Rejected() const { return rejected_; }
    std::uint64_t Strays() const { return strays_; }

    // The verdict of a count over all 2^W words.
    template <int W>
    bool ProvesExact() const {
        const std::uint64_t product = static_cast<std::uint64_t>(counts_.size());
        return firstTuple_ == 0 && strays_ == 0 && EveryTupleOccurs(kWords<W> / product) &&
               rejected_ == kWords<W> % product;
    }

private:
    std::vector<std::uint64_t> bounds_;
    std::uint64_t firstTuple_;
    std::vector<std::uint32_t> counts_;
    std::uint64_t rejected_ = 0;
    std::uint64_t strays_ = 0;
};

// The first word whose tuple is at least `tuple` under the identity
// floor(x * P / 2^W): ceil(tuple * 2^W / P).
template <int W>
constexpr std::uint64_t FirstWordOf(std::uint64_t tuple, std::uint64_t product) {
    __extension__ using Wide = unsigned __int128;
    return static_cast<std::uint64_t>((Wide{tuple} * kWords<W> + product - 1) / product);
}

// The planted wrong rules the count must catch: the chain's values with
// the wrong rejection.
enum class TPlantedFault { kNoRejection, kThresholdPlusOne, kRejectBelowProduct };

// The chain's values under a planted fault, the threshold worked out once.
template <int W, std::size_t K>
class TFaultyChain {
public:
    constexpr TFaultyChain(TPlantedFault fault, const TBounds<K>& bounds)
        : bounds_(bounds), product_(ChainProduct(bounds)) {
        switch (fault) {
            case TPlantedFault::kNoRejection:
                lowestKept_ = 0;
                break;
            case TPlantedFault::kThresholdPlusOne:
                lowestKept_ = ChainThreshold<W>(product_) + 1;
                break;
            case TPlantedFault::kRejectBelowProduct:
                lowestKept_ = product_;
                break;
        }
    }

    constexpr std::optional<std::array<std::uint32_t, K>> operator()(std::uint32_t x) const {
        const TChain<K> chain = RunChain<W>(x, bounds_);
        if (chain.residue < lowestKept_) {
            return std::nullopt;
        }
        return chain.values;
    }

private:
    TBounds<K> bounds_;
    std::uint64_t product_;
    std::uint64_t lowestKept_ = 0;
};

}  // namespace quorx::test::proof
