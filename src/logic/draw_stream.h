#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "logic/draw.h"
#include "logic/random.h"

namespace quorx {

// The draws of a series, taken from the shared generator value for value as
// DrawNumbers takes them, only faster.
//
// The generator's 32-bit halves are turned into bounded values in batches,
// with the generator state in a register, and stored as ready-made number
// bits: entry i of a batch comes from half i. A half that the uniform
// reduction rejects becomes bit 0, which no number uses and which every draw
// counts as already drawn, so it is skipped exactly like a repeated number and
// the entries keep their one-to-one order with the halves. That is what lets
// Release() put the generator back right after the last value a draw used.
//
// A draw then takes its first six entries without a branch; only when they
// repeat a number (about a quarter of all draws) or the supplementary number
// repeats one (one in eight) does a loop run, and its branch is rarely taken.
class TDrawStream {
public:
    explicit TDrawStream(TRandom& shared) : shared_(shared) {}
    TDrawStream(const TDrawStream&) = delete;
    TDrawStream& operator=(const TDrawStream&) = delete;
    ~TDrawStream() { Release(); }

    // Effect: consumes the values of one draw.
    TDraw Next() {
        // The position lives in a register for the whole draw; the members
        // are touched only when a batch runs out.
        int pos = pos_;
        const auto next = [&] {
            if (pos == count_) [[unlikely]] {
                pos_ = pos;
                Refill();
                pos = 0;
            }
            return bits_[static_cast<std::size_t>(pos++)];
        };
        std::uint64_t drawn = kSkipBit;
        if (count_ - pos >= kDrawnNumbers) [[likely]] {
            const std::uint64_t* const b = bits_.data() + pos;
            drawn |= b[0] | b[1] | b[2] | b[3] | b[4] | b[5];
            pos += kDrawnNumbers;
        }
        while (std::popcount(drawn) <= kDrawnNumbers) {
            drawn |= next();
        }
        std::uint64_t supplementary = next();
        while ((drawn & supplementary) != 0) {
            supplementary = next();
        }
        pos_ = pos;
        return TDraw{TNumberMarks::FromBits(drawn & ~kSkipBit),
                     static_cast<std::uint8_t>(std::countr_zero(supplementary))};
    }

    // Effect: puts the shared generator right after the last value used.
    void Release() {
        if (pos_ == count_) {
            return;  // the generator already stands after the batch
        }
        TRandom generator = batchStart_;
        int halves = pos_;
        if (startsWithPendingHalf_) {
            if (halves == 0) {
                shared_ = generator;
                pos_ = count_ = 0;
                return;
            }
            generator.NextHalf();
            --halves;
        }
        generator.SkipOutputs(static_cast<std::uint64_t>(halves) / 2);
        if (halves % 2 != 0) {
            generator.NextHalf();
        }
        shared_ = generator;
        pos_ = count_ = 0;
    }

private:
    static constexpr int kOutputsPerBatch = 1024;
    static constexpr std::uint64_t kSkipBit = 1;
    static constexpr std::uint32_t kThreshold = TRandom::RejectThreshold(kHighestNumber);

    // The bit of a bounded value (number value + 1) or, for a rejected half, the skip bit.
    static std::uint64_t EntryOf(std::uint32_t half) {
        const std::uint64_t product = std::uint64_t{half} * kHighestNumber;
        return static_cast<std::uint32_t>(product) >= kThreshold ? kNumberBits[product >> 32]
                                                                 : kSkipBit;
    }

    // Precondition: every entry of the last batch was used.
    void Refill() {
        batchStart_ = shared_;
        startsWithPendingHalf_ = shared_.HasPendingHalf();
        std::size_t j = 0;
        if (startsWithPendingHalf_) {
            bits_[j++] = EntryOf(shared_.NextHalf());
        }
        std::uint64_t state = shared_.State();
        for (int i = 0; i < kOutputsPerBatch; ++i) {
            state += TRandom::kIncrement;
            const std::uint64_t x = TRandom::Mix(state);
            bits_[j++] = EntryOf(static_cast<std::uint32_t>(x >> 32));
            bits_[j++] = EntryOf(static_cast<std::uint32_t>(x));
        }
        shared_.SkipOutputs(kOutputsPerBatch);
        pos_ = 0;
        count_ = static_cast<int>(j);
    }

    // A table load is one cheap instruction where a variable shift is three.
    static constexpr std::array<std::uint64_t, kHighestNumber> kNumberBits = [] {
        std::array<std::uint64_t, kHighestNumber> bits{};
        for (std::size_t v = 0; v < bits.size(); ++v) {
            bits[v] = std::uint64_t{2} << v;
        }
        return bits;
    }();

    TRandom& shared_;
    TRandom batchStart_;
    bool startsWithPendingHalf_ = false;
    int pos_ = 0;
    int count_ = 0;
    std::array<std::uint64_t, 2 * kOutputsPerBatch + 1> bits_;
};

}  // namespace quorx
