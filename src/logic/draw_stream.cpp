#include "logic/draw_stream.h"

#include <algorithm>
#include <bit>

namespace quorx {
namespace {

constexpr std::uint64_t kSkipBit = 1;

// The bit of each entry: the number's, or for a rejected half the skip bit,
// which every draw counts as drawn already.
constexpr std::array<std::uint64_t, kHighestNumber + 1> kBitOf = [] {
    std::array<std::uint64_t, kHighestNumber + 1> bits{};
    bits[0] = kSkipBit;
    for (std::size_t n = 1; n < bits.size(); ++n) {
        bits[n] = std::uint64_t{1} << n;
    }
    return bits;
}();

TDraw ToDraw(std::uint64_t drawn, std::uint64_t supplementary) {
    return TDraw{TNumberMarks::FromBits(drawn),
                 static_cast<std::uint8_t>(std::countr_zero(supplementary))};
}

}  // namespace

TDrawStream::TStep TDrawStream::DrawExactly(int pos) {
    const auto next = [&] {
        if (pos == count_) [[unlikely]] {
            pos_ = pos;
            Refill();
            pos = 0;
        }
        return kBitOf[Entries()[pos++]];
    };
    std::uint64_t drawn = kSkipBit;
    while (std::popcount(drawn) <= kDrawnNumbers) {
        drawn |= next();
    }
    std::uint64_t supplementary = next();
    while ((drawn & supplementary) != 0) {
        supplementary = next();
    }
    drawn &= ~kSkipBit;
    lastExact_ = TBits{drawn, supplementary};
    return TStep{pos,
                 EvaluationCode(std::popcount(drawn & tipBits_), (supplementary & tipBits_) != 0)};
}

TDraw TDrawStream::LastDraw() const {
    if (lastStart_ == kDrawnExactly) {
        return ToDraw(lastExact_.drawn, lastExact_.supplementary);
    }
    // A draw the kernels measured lies wholly in the batch and repeats no
    // rejected half.
    const std::uint8_t* entry = Entries() + lastStart_;
    std::uint64_t drawn = 0;
    while (std::popcount(drawn) < kDrawnNumbers) {
        drawn |= kBitOf[*entry++];
    }
    while ((drawn & kBitOf[*entry]) != 0) {
        ++entry;
    }
    return ToDraw(drawn, kBitOf[*entry]);
}

void TDrawStream::Refill() {
    batchStart_ = shared_;
    startsWithPendingHalf_ = shared_.HasPendingHalf();
    std::uint8_t* const entry = Entries();
    int j = 0;
    if (startsWithPendingHalf_) {
        entry[j++] = EntryOf(shared_.NextHalf());
    }
    // The outputs are counter-based: output i is Mix(state + i * increment).
    const std::uint64_t state = shared_.State();
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        outputs_[i] = TRandom::Mix(state + (i + 1) * TRandom::kIncrement);
    }
    shared_.SkipOutputs(kOutputsPerBatch);
    pos_ = 0;
    count_ = j + 2 * kOutputsPerBatch;

    const bool clean = kernels_.toEntries(outputs_.data(), kOutputsPerBatch, entry + j);
    if (clean && (j == 0 || entry[0] != 0)) {
        kernels_.markDraws(entry, count_, tipBits_, lengths_.data(), codes_.data());
    } else {
        // A rejected half: the whole batch takes the exact loop on exact
        // entries, which skips the half's 0 entry like a repeated number.
        PortableDrawKernels().toEntries(outputs_.data(), kOutputsPerBatch, entry + j);
        std::fill_n(lengths_.begin(), count_, std::uint8_t{0});
    }
    // The position after the batch always takes the exact loop, which refills.
    lengths_[static_cast<std::size_t>(count_)] = 0;
}

void TDrawStream::Release() {
    if (pos_ == count_) {
        return;  // the generator already stands after the batch
    }
    // Entry i of the batch is half i after batchStart_: the pending half
    // first, if there was one, then the outputs' halves.
    TRandom generator = batchStart_;
    int halves = pos_;
    if (startsWithPendingHalf_ && halves > 0) {
        generator.NextHalf();
        --halves;
    }
    if (halves > 0) {
        generator.SkipOutputs(static_cast<std::uint64_t>(halves) / 2);
        if (halves % 2 != 0) {
            generator.NextHalf();
        }
    }
    shared_ = generator;
    // The next draw takes the exact loop, which starts a batch of its own.
    pos_ = count_ = 0;
    lengths_[0] = 0;
}

}  // namespace quorx
