#include "logic/engine/draw_stream.h"

#include <algorithm>

#include "logic/evaluation.h"

namespace quorx::engine {

TDrawStream::TStep TDrawStream::DrawExactly(int pos) {
    TDrawWalk walk;
    for (;;) {
        if (pos == count_) [[unlikely]] {
            Refill();
            pos = 0;
        }
        const std::uint8_t entry = Entries()[pos++];
        // A rejected half gives no value: the walk never sees it.
        if (entry != 0 && walk.Take(entry)) {
            break;
        }
    }
    lastExact_ = walk.Draw();
    return TStep{pos, EvaluationCodeOf(tipBits_, lastExact_)};
}

TDraw TDrawStream::LastDraw() const {
    if (lastStart_ == kDrawnExactly) {
        return lastExact_;
    }
    // A draw the kernels measured lies wholly in the batch and holds no
    // rejected half.
    TDrawWalk walk;
    const std::uint8_t* entry = Entries() + lastStart_;
    while (!walk.Take(*entry++)) {
    }
    return walk.Draw();
}

void TDrawStream::Refill() {
    batchStart_ = random_;
    std::uint8_t* const entry = Entries();
    int j = 0;
    if (random_.HasPendingHalf()) {
        entry[j++] = EntryOf(random_.NextHalf());
    }
    // The outputs are counter-based: output i is Mix(state + i * increment).
    const std::uint64_t state = random_.State();
    for (std::size_t i = 0; i < outputs_.size(); ++i) {
        outputs_[i] = TRandom::Mix(state + (i + 1) * TRandom::kIncrement);
    }
    random_.SkipOutputs(kOutputsPerBatch);
    pos_ = 0;
    count_ = j + 2 * kOutputsPerBatch;

    const bool clean = kernels_ != nullptr &&
                       kernels_->toEntries(outputs_.data(), kOutputsPerBatch, entry + j) &&
                       (j == 0 || entry[0] != 0);
    if (clean) {
        kernels_->markDraws(entry, count_, tipBits_, lengths_.data(), codes_.data());
    } else {
        // No vector kernels, or a rejected half: the whole batch takes the
        // exact loop on exact entries.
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
    // Entry i of the batch is half i after batchStart_.
    TRandom generator = batchStart_;
    generator.SkipHalves(static_cast<std::uint64_t>(pos_));
    random_ = generator;
    // The next draw takes the exact loop, which starts a batch of its own.
    pos_ = count_ = 0;
    lengths_[0] = 0;
}

}  // namespace quorx::engine
