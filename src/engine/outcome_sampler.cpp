#include "engine/outcome_sampler.h"

#include <algorithm>

#include "logic/assert.h"
#include "logic/bounded.h"

namespace quorx::engine {

namespace {

// The outcomes in blocks of 2^20. A block that lies within the outcomes of
// one of the classes 0 to 3 counts its draws in that class's field of a
// packed sum; a block within the draws without a class counts nothing. A
// block that a kind's edge runs through, or that holds the rarer classes,
// is marked: its draws are counted one by one by their kind, and only
// there can a series stop. With the target class 3 its blocks are marked
// too. A draw falls in a marked block 1.4 times in a hundred (2.8 with the
// target class 3).
constexpr int kBlockShift = 20;
constexpr std::size_t kBlocks = ((kOutcomes - 1) >> kBlockShift) + 1;
constexpr int kPackedClasses = 4;
constexpr int kFieldBits = 15;
constexpr std::uint64_t kFieldMask = (std::uint64_t{1} << kFieldBits) - 1;
constexpr std::uint64_t kMarked = std::uint64_t{1} << 63;
static_assert(kPackedClasses * kFieldBits < 63);
// The draws the packed sum takes before a field could overflow.
constexpr auto kDrawsPerFold = static_cast<std::uint32_t>(kFieldMask);

using TBlockEntries = std::array<std::uint64_t, kBlocks>;

constexpr TBlockEntries BlockEntries(bool markClass3) {
    TBlockEntries entries{};
    for (std::size_t block = 0; block < kBlocks; ++block) {
        const auto first = static_cast<std::uint32_t>(block << kBlockShift);
        const auto last = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(((block + 1) << kBlockShift) - 1, kOutcomes - 1));
        const std::size_t kind = KindOf(first);
        const std::uint8_t hitClass = KindClass(kind);
        const bool packed = hitClass < kPackedClasses && !(markClass3 && hitClass == 3);
        if (kind != KindOf(last) || (hitClass != kNoHitClass && !packed)) {
            entries[block] = kMarked;
        } else if (hitClass != kNoHitClass) {
            entries[block] = std::uint64_t{1} << (kFieldBits * hitClass);
        }
    }
    return entries;
}

constexpr TBlockEntries kEntries = BlockEntries(false);
constexpr TBlockEntries kEntriesForTarget3 = BlockEntries(true);

}  // namespace

TOutcomeSampler::TOutcomeSampler(TRandom& random, TStopTarget target)
    : random_(random), targetKind_(kKinds) {
    for (std::size_t kind = 0; kind < kTargetKinds; ++kind) {
        if (target && KindClass(kind) == *target) {
            targetKind_ = kind;
        }
    }
    entries_ = target == THitClass{3} ? kEntriesForTarget3.data() : kEntries.data();
}

bool TOutcomeSampler::Take(std::uint32_t u, TRound& round) {
    round.last = u;
    --round.left;
    round.leftWhenTakenOneByOne = round.left;
    const std::uint64_t entry = entries_[u >> kBlockShift];
    if ((entry & kMarked) == 0) {
        round.packed += entry;
        return false;
    }
    const std::size_t kind = KindOf(u);
    ++perKind_[kind];
    return kind == targetKind_;
}

TOutcomeSampler::TStop TOutcomeSampler::TakeHalves(std::uint64_t output, TRound& round) {
    const TBoundedHalf high(static_cast<std::uint32_t>(output >> 32), kOutcomes);
    const TBoundedHalf low(static_cast<std::uint32_t>(output), kOutcomes);
    if (high.Accepted() && Take(high.Value(), round)) {
        return TStop::kAtTheHighHalf;
    }
    if (low.Accepted() && Take(low.Value(), round)) {
        return TStop::kAtTheLowHalf;
    }
    return TStop::kNone;
}

void TOutcomeSampler::Fold(std::uint64_t packed) {
    for (std::size_t c = 0; c < common_.size(); ++c) {
        common_[c] += static_cast<std::uint32_t>((packed >> (kFieldBits * c)) & kFieldMask);
    }
}

std::uint32_t TOutcomeSampler::Draw(std::uint32_t count) {
    QUORX_ASSERT(count >= 1 && !targetReached_);
    // A copy and local counts stay in registers through the loop.
    TRandom random = random_;
    const std::uint64_t* const entries = entries_;
    std::uint32_t made = 0;
    bool reached = false;
    TRound round{0, 0, last_, 0};

    // A pending half first: one draw at a time until whole outputs are next.
    while (!reached && made < count && random.HasPendingHalf()) {
        round = TRound{1, 0, 0, 0};
        reached = Take(Below(random, kOutcomes), round);
        Fold(round.packed);
        ++made;
    }
    // Two draws an output, in rounds the packed sum can take; a rejected
    // half or a marked block (one output in 15) takes the halves one by one.
    while (!reached && count - made >= 2) {
        const std::uint32_t draws = std::min(count - made, kDrawsPerFold);
        round.left = draws;
        round.leftWhenTakenOneByOne = draws;
        round.packed = 0;
        std::uint32_t left = draws;
        std::uint64_t packed = 0;
        std::uint64_t lastWholeOutput = 0;
        while (left >= 2) {
            const std::uint64_t output = random.Next64();
            const TBoundedHalf high(static_cast<std::uint32_t>(output >> 32), kOutcomes);
            const TBoundedHalf low(static_cast<std::uint32_t>(output), kOutcomes);
            const std::uint64_t highEntry = entries[high.Value() >> kBlockShift];
            const std::uint64_t lowEntry = entries[low.Value() >> kBlockShift];
            if (!TBoundedHalf::BothAccepted(high, low) || ((highEntry | lowEntry) & kMarked) != 0)
                [[unlikely]] {
                round.left = left;
                const TStop stop = TakeHalves(output, round);
                left = round.left;
                if (stop != TStop::kNone) {
                    if (stop == TStop::kAtTheHighHalf) {
                        random.LeaveLowHalfPending(output);
                    }
                    reached = true;
                    break;
                }
                continue;
            }
            packed += highEntry + lowEntry;
            left -= 2;
            lastWholeOutput = output;
        }
        made += draws - left;
        if (left != round.leftWhenTakenOneByOne) {
            round.last =
                TBoundedHalf(static_cast<std::uint32_t>(lastWholeOutput), kOutcomes).Value();
        }
        Fold(packed + round.packed);
    }
    // One draw left: it may leave a low half pending.
    if (!reached && made < count) {
        round = TRound{1, 0, 0, 0};
        reached = Take(Below(random, kOutcomes), round);
        Fold(round.packed);
        ++made;
    }

    random_ = random;
    last_ = round.last;
    made_ += made;
    targetReached_ = reached;
    return made;
}

std::uint32_t TOutcomeSampler::LastOutcome() const {
    QUORX_ASSERT(made_ > 0);
    return last_;
}

THitCounters TOutcomeSampler::Counters() const {
    THitCounters counters{};
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
        if (KindClass(kind) != kNoHitClass) {
            counters[KindClass(kind)] += perKind_[kind];
        }
    }
    for (std::size_t c = 0; c < common_.size(); ++c) {
        counters[c] += common_[c];
    }
    return counters;
}

}  // namespace quorx::engine
