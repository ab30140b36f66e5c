#include "engine/outcome_sampler.h"

#include <algorithm>

#include "logic/assert.h"

namespace quorx::engine {

namespace {

// The outcomes in blocks of 2^17. A block that lies within the outcomes of
// one of the classes 0 to 3 counts its draws in that class's field of a
// packed sum; a block within the draws without a class counts nothing. A
// block that a kind's edge runs through, or that holds the rarer classes,
// is marked: its draws are counted one by one by their kind, and only
// there can a series stop. With the target class 3 its blocks are marked
// too. Three draws in a thousand fall in a marked block (two in a hundred
// with the target class 3); the 4,588 entries take 36 kB, about what a
// processor's fastest cache holds, and finer blocks would outgrow it.
constexpr int kBlockShift = 17;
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
    // The kinds of the block's first and last outcomes, walked up with the
    // blocks, which keeps this within what a compiler evaluates at compile
    // time.
    std::size_t firstKind = 0;
    std::size_t lastKind = 0;
    for (std::size_t block = 0; block < kBlocks; ++block) {
        const auto first = static_cast<std::uint32_t>(block << kBlockShift);
        const auto last = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(((block + 1) << kBlockShift) - 1, kOutcomes - 1));
        while (kKindStart[firstKind + 1] <= first) {
            ++firstKind;
        }
        while (kKindStart[lastKind + 1] <= last) {
            ++lastKind;
        }
        const std::uint8_t hitClass = KindClass(firstKind);
        const bool packed = hitClass < kPackedClasses && !(markClass3 && hitClass == 3);
        if (hitClass != KindClass(lastKind) || (hitClass != kNoHitClass && !packed)) {
            entries[block] = kMarked;
        } else if (hitClass != kNoHitClass) {
            entries[block] = std::uint64_t{1} << (kFieldBits * hitClass);
        }
    }
    return entries;
}

constexpr TBlockEntries kEntries = BlockEntries(false);
constexpr TBlockEntries kEntriesForTarget3 = BlockEntries(true);

std::uint64_t EntryOf(const std::uint64_t* entries, std::uint64_t u) {
    return entries[u >> kBlockShift];
}

}  // namespace

TOutcomeSampler::TOutcomeSampler(TRandom& random, TStopTarget target)
    : random_(random),
      targetKind_(kKinds),
      entries_(target == THitClass{3} ? kEntriesForTarget3.data() : kEntries.data()) {
    for (std::size_t kind = 0; kind < kTargetKinds; ++kind) {
        if (target && KindClass(kind) == *target) {
            targetKind_ = kind;
        }
    }
}

bool TOutcomeSampler::CountByKind(std::uint32_t u) {
    const std::size_t kind = KindOf(u);
    ++perKind_[kind];
    return kind == targetKind_;
}

bool TOutcomeSampler::TakeOne(std::uint32_t u) {
    last_ = u;
    ++made_;
    const std::uint64_t entry = EntryOf(entries_, u);
    if ((entry & kMarked) == 0) {
        Fold(entry);
        return false;
    }
    return CountByKind(u);
}

TOutcomeSampler::TMarkedPair TOutcomeSampler::TakeMarkedPair(std::uint64_t output) {
    const auto pair = kOutcomePairs.Apply(output);
    TMarkedPair taken{0, 0};
    for (const std::uint64_t u : {pair.first, pair.second}) {
        ++taken.made;
        const std::uint64_t entry = EntryOf(entries_, u);
        if ((entry & kMarked) == 0) {
            taken.packed += entry;
        } else if (CountByKind(static_cast<std::uint32_t>(u))) {
            // The target on the first: the second is not drawn.
            targetReached_ = true;
            break;
        }
    }
    return taken;
}

void TOutcomeSampler::Fold(std::uint64_t packed) {
    for (std::size_t c = 0; c < common_.size(); ++c) {
        common_[c] += static_cast<std::uint32_t>((packed >> (kFieldBits * c)) & kFieldMask);
    }
}

TPairRule<std::uint64_t>::TPair TOutcomeSampler::NextPair(TRandom& random) const {
    TPairRule<std::uint64_t>::TPair pair = kOutcomePairs.Apply(random.Next64());
    while (!pair.accepted) {
        pair = kOutcomePairs.Apply(random.Next64());
    }
    return pair;
}

std::uint32_t TOutcomeSampler::Draw(std::uint32_t count) {
    QUORX_ASSERT(count >= 1 && !targetReached_);
    const std::uint32_t before = made_;
    // The second of the last pair first.
    if (pending_) {
        const std::uint32_t u = *pending_;
        pending_.reset();
        targetReached_ = TakeOne(u);
    }
    // Whole pairs, in rounds the packed sum can take. A copy of the
    // generator and local counts stay in registers through the loop; an
    // output the rule rejects (one in 2,700) or a pair with a draw in a
    // marked block (one in 170) leaves it for the few lines below it.
    TRandom random = random_;
    const std::uint64_t* const entries = entries_;
    while (!targetReached_ && count - (made_ - before) >= 2) {
        std::uint32_t left = std::min(count - (made_ - before), kDrawsPerFold);
        const std::uint32_t round = left;
        std::uint64_t packed = 0;
        // The loop ends on an output that made draws: the round's last.
        std::uint64_t output = 0;
        while (left >= 2) {
            output = random.Next64();
            const auto pair = kOutcomePairs.Apply(output);
            const std::uint64_t first = EntryOf(entries, pair.first);
            const std::uint64_t second = EntryOf(entries, pair.second);
            if (!pair.accepted || ((first | second) & kMarked) != 0) [[unlikely]] {
                if (!pair.accepted) {
                    continue;
                }
                const TMarkedPair taken = TakeMarkedPair(output);
                packed += taken.packed;
                left -= taken.made;
                if (targetReached_) {
                    break;
                }
                continue;
            }
            packed += first + second;
            left -= 2;
        }
        Fold(packed);
        made_ += round - left;
        const auto pair = kOutcomePairs.Apply(output);
        // The first of the round's last pair only where the target stopped
        // the series there.
        last_ = static_cast<std::uint32_t>((round - left) % 2 == 1 ? pair.first : pair.second);
    }
    // One draw left: the first of a new pair, the second waiting for the
    // next call.
    if (!targetReached_ && made_ - before < count) {
        const auto pair = NextPair(random);
        targetReached_ = TakeOne(static_cast<std::uint32_t>(pair.first));
        if (!targetReached_) {
            pending_ = static_cast<std::uint32_t>(pair.second);
        }
    }
    random_ = random;
    return made_ - before;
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
