#include "engine/draw_stream.h"

#include <algorithm>

#include "logic/assert.h"
#include "logic/evaluation.h"

namespace quorx::engine {

TDrawStream::TStep TDrawStream::DrawExactly(int pos) {
    QUORX_ASSERT(pos >= 0 && pos <= count_);
    TDrawWalk walk;
    for (;;) {
        if (pos == count_) [[unlikely]] {
            Refill(pos);
            pos = 0;
        }
        if (walk.Take(Entries()[pos++])) {
            break;
        }
    }
    lastExact_ = walk.Draw();
    return TStep{pos, EvaluationCodeOf(tipBits_, lastExact_)};
}

TDraw TDrawStream::LastDraw() const {
    QUORX_ASSERT(HasDrawn());
    if (lastStart_ == kDrawnExactly) {
        return lastExact_;
    }
    // A draw made in the batch lies wholly in it.
    TDrawWalk walk;
    const std::uint8_t* entry = Entries() + lastStart_;
    while (!walk.Take(*entry++)) {
    }
    return walk.Draw();
}

void TDrawStream::Refill([[maybe_unused]] int used) {
    QUORX_ASSERT(used == count_);
    // A batch out (none before the first and after Release()) means the
    // generator is held.
    QUORX_ASSERT(count_ == 0 || GeneratorUntouched());
    batchStart_ = random_;
    std::uint8_t* const entry = Entries();
    int j = 0;
    while (random_.ValuesLeft() > 0) {
        entry[j++] = static_cast<std::uint8_t>(random_.NextValue() + 1);
    }
    if (random_.HasPendingHalf()) {
        std::uint32_t residue = random_.NextHalf();
        if (HalfAccepted(residue)) {
            for (std::size_t k = 0; k < kValuesPerHalf; ++k) {
                entry[j++] = static_cast<std::uint8_t>(NextChainValue(residue) + 1);
            }
        }
    }
    leading_ = j;
    afterLeading_ = random_;
    // The outputs are counter-based: output i is Mix(state + i * increment).
    const std::uint64_t state = random_.State();
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        outputs_[i] = TRandom::Mix(state + (i + 1) * TRandom::kIncrement);
    }
    random_.SkipOutputs(kOutputsPerBatch);
    afterBatch_ = random_;
    rejections_ =
        producer_.Produce(outputs_.data(), kOutputsPerBatch, 1, entry + j, rejected_.data());
    pos_ = 0;
    count_ = j + static_cast<int>(kValuesPerHalf) * (2 * kOutputsPerBatch - rejections_);

    // The position after the batch always takes the exact loop, which refills.
    if (kernels_ != nullptr) {
        kernels_->MarkDraws(entry, count_, tipBits_, Lengths(), Pairs(), Codes());
    } else {
        std::fill_n(Lengths(), count_ + 1, std::uint8_t{0});
        std::fill_n(Pairs(), count_ + 1, std::uint8_t{0});
    }
}

void TDrawStream::Release() {
    if (count_ == 0) {
        return;  // no batch, or handed back already
    }
    QUORX_ASSERT(pos_ <= count_);
    QUORX_ASSERT(GeneratorUntouched());
    TRandom generator = batchStart_;
    if (pos_ <= leading_) {
        // Within the leading entries, which the generator gives value by
        // value; their end is still before the pending half if that was
        // rejected.
        for (int i = 0; i < pos_; ++i) {
            generator.NextValue();
        }
    } else {
        // Entry leading_ + k is value k % 4 of the (k / 4)-th half the
        // chain accepted; the rejected halves before it are passed over,
        // those after the last value used are not.
        constexpr int kPerHalf = static_cast<int>(kValuesPerHalf);
        const int k = pos_ - leading_ - 1;
        const int taken = k % kPerHalf + 1;
        auto half = static_cast<std::uint32_t>(k / kPerHalf);
        for (int r = 0; r < rejections_ && rejected_[static_cast<std::size_t>(r)] <= half; ++r) {
            ++half;
        }
        generator = afterLeading_;
        generator.SkipHalves(half);
        for (int i = 0; i < taken; ++i) {
            generator.NextValue();
        }
    }
    random_ = generator;
    // The next draw takes the exact loop, which starts a batch of its own.
    pos_ = count_ = 0;
    Lengths()[0] = Pairs()[0] = 0;
}

}  // namespace quorx::engine
