#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE4_1__)
#include <smmintrin.h>
#endif

#include "logic/draw.h"
#include "logic/random.h"

namespace quorx {

// The draws of a series, taken from the shared generator value for value as
// DrawNumbers takes them, only faster.
//
// The generator's 32-bit halves are turned into bounded values in batches,
// four at a time with SSE4.1 and the generator state in a register, and
// stored as one byte each, the number the half gives: entry i of a batch
// comes from half i. A half that the uniform reduction rejects becomes entry
// 0, whose bit is bit 0: no number uses it and every draw counts it as
// already drawn, so it is skipped exactly like a repeated number and the
// entries keep their one-to-one order with the halves. That is what lets
// Release() put the generator back right after the last value a draw used.
//
// A draw then takes its first six entries without a branch; only when they
// repeat a number (about a quarter of all draws) or the supplementary number
// repeats one (one in eight) does a loop run.
class TDrawStream {
public:
    explicit TDrawStream(TRandom& shared) : shared_(shared) {}
    TDrawStream(const TDrawStream&) = delete;
    TDrawStream& operator=(const TDrawStream&) = delete;
    ~TDrawStream() { Release(); }

    // One draw as bits: the six numbers' and the supplementary number's.
    struct TBits {
        std::uint64_t drawn;
        std::uint64_t supplementary;

        TDraw ToDraw() const {
            return TDraw{TNumberMarks::FromBits(drawn),
                         static_cast<std::uint8_t>(std::countr_zero(supplementary))};
        }
    };

    // Effect: consumes the values of one draw.
    TDraw Next() { return NextBits().ToDraw(); }

    // Effect: consumes the values of one draw.
    [[gnu::always_inline]] TBits NextBits() {
        // The position lives in a register for the whole draw; the members
        // are touched only when a batch runs out.
        int pos = pos_;
        const auto next = [&] {
            if (pos == count_) [[unlikely]] {
                pos_ = pos;
                Refill();
                pos = 0;
            }
            return kBitOf[entries_[static_cast<std::size_t>(pos++)]];
        };
        std::uint64_t drawn = kSkipBit;
        if (count_ - pos >= kDrawnNumbers) [[likely]] {
            const std::uint8_t* const b = entries_.data() + pos;
            drawn |= kBitOf[b[0]] | kBitOf[b[1]] | kBitOf[b[2]] | kBitOf[b[3]] | kBitOf[b[4]] |
                     kBitOf[b[5]];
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
        return TBits{drawn & ~kSkipBit, supplementary};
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

    // The entry of a half: the number it gives (bounded value + 1), or 0
    // where the reduction rejects it.
    static std::uint8_t EntryOf(std::uint32_t half) {
        const std::uint64_t product = std::uint64_t{half} * kHighestNumber;
        return static_cast<std::uint32_t>(product) >= kThreshold
                   ? static_cast<std::uint8_t>((product >> 32) + 1)
                   : std::uint8_t{0};
    }

    // Precondition: every entry of the last batch was used.
    // Kept out of line so that the draw itself inlines into the series loop.
    [[gnu::noinline]] void Refill() {
        batchStart_ = shared_;
        startsWithPendingHalf_ = shared_.HasPendingHalf();
        std::size_t j = 0;
        if (startsWithPendingHalf_) {
            entries_[j++] = EntryOf(shared_.NextHalf());
        }
        std::uint64_t state = shared_.State();
        FillEntries(state, entries_.data() + j);
        shared_.SkipOutputs(kOutputsPerBatch);
        pos_ = 0;
        count_ = static_cast<int>(j + 2 * kOutputsPerBatch);
    }

    // Effect: writes the entries of the kOutputsPerBatch outputs after state,
    // high half first.
    static void FillEntries(std::uint64_t state, std::uint8_t* out) {
#if defined(__SSE4_1__)
        // Four halves at a time: two 32x32->64 multiplications per vector
        // instruction, the four entries packed into bytes with one shuffle.
        const __m128i bound = _mm_set1_epi32(kHighestNumber);
        const __m128i one = _mm_set1_epi32(1);
        const __m128i sign = _mm_set1_epi32(static_cast<int>(0x80000000U));
        const __m128i threshold = _mm_set1_epi32(static_cast<int>(kThreshold ^ 0x80000000U));
        const __m128i toBytes =
            _mm_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        for (int i = 0; i < kOutputsPerBatch; i += 2) {
            const std::uint64_t first = TRandom::Mix(state += TRandom::kIncrement);
            const std::uint64_t second = TRandom::Mix(state += TRandom::kIncrement);
            const __m128i x =
                _mm_set_epi64x(static_cast<long long>(second), static_cast<long long>(first));
            const __m128i high = _mm_mul_epu32(_mm_srli_epi64(x, 32), bound);
            const __m128i low = _mm_mul_epu32(x, bound);
            // Dwords: residue, value of each product; sorted into the
            // halves' order: first high, first low, second high, second low.
            const __m128i a = _mm_unpacklo_epi32(high, low);
            const __m128i b = _mm_unpackhi_epi32(high, low);
            const __m128i values = _mm_unpackhi_epi64(a, b);
            const __m128i residues = _mm_unpacklo_epi64(a, b);
            const __m128i rejected = _mm_cmplt_epi32(_mm_xor_si128(residues, sign), threshold);
            const __m128i entries = _mm_andnot_si128(rejected, _mm_add_epi32(values, one));
            const int packed = _mm_cvtsi128_si32(_mm_shuffle_epi8(entries, toBytes));
            std::memcpy(out + 2 * i, &packed, sizeof packed);
        }
#else
        for (int i = 0; i < kOutputsPerBatch; ++i) {
            const std::uint64_t x = TRandom::Mix(state += TRandom::kIncrement);
            out[2 * i] = EntryOf(static_cast<std::uint32_t>(x >> 32));
            out[2 * i + 1] = EntryOf(static_cast<std::uint32_t>(x));
        }
#endif
    }

    // The bit of each entry: the number's, or for a rejected half the skip bit.
    static constexpr std::array<std::uint64_t, kHighestNumber + 1> kBitOf = [] {
        std::array<std::uint64_t, kHighestNumber + 1> bits{};
        bits[0] = kSkipBit;
        for (std::size_t n = 1; n < bits.size(); ++n) {
            bits[n] = std::uint64_t{1} << n;
        }
        return bits;
    }();

    TRandom& shared_;
    TRandom batchStart_;
    bool startsWithPendingHalf_ = false;
    int pos_ = 0;
    int count_ = 0;
    std::array<std::uint8_t, 2 * kOutputsPerBatch + 1> entries_;
};

}  // namespace quorx
