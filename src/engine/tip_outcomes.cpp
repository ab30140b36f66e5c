/*
 * Maps each outcome number to its draw against one tip, in the layout the header gives. The
 * constructor splits the numbers into the tip's and the rest, both ascending. Draw finds the kind
 * of u and u's rank within that kind. The matching DrawOfKind instance splits the rank into a
 * supplementary place and two colexicographic subset ranks, unranks each with SubsetOfRank over
 * the shared binomial table, and maps the indices back to numbers.
 */
#include "engine/tip_outcomes.h"

#include <utility>

#include "engine/outcomes.h"
#include "logic/assert.h"
#include "logic/odds.h"

namespace quorx::engine {

namespace {

constexpr int kMostChosen = kDrawnNumbers;

// C(n, k) for every n up to 48 and k up to 6, as the walk below reads them.
constexpr auto kChoose = [] {
    // Rows stop at kHighestNumber - 1, the largest kOf that SubsetOfRank accepts; C(n, k) is 0 for
    // k > n, so the walk's inner loop stops by the time c falls below i.
    std::array<std::array<std::uint32_t, kMostChosen + 1>, kHighestNumber> choose{};
    for (int n = 0; n < kHighestNumber; ++n) {
        for (int k = 0; k <= kMostChosen; ++k) {
            choose[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                static_cast<std::uint32_t>(Binomial(n, k));
        }
    }
    return choose;
}();

// A set of k indices, ascending.
template <std::size_t kSize>
using TIndexSet = std::array<int, kSize>;

// Precondition: rank < C(n, k).
// The k-subset of 0 .. n - 1 with the colexicographic rank `rank`: the
// indices c_k > ... > c_1 with rank = C(c_k, k) + ... + C(c_1, 1), each the
// largest whose binomial still fits, found walking down from the one above.
template <std::size_t kSize, int kOf>
TIndexSet<kSize> SubsetOfRank(std::uint32_t rank) {
    static_assert(kSize <= kMostChosen && kOf >= static_cast<int>(kSize) &&
                  kOf <= kHighestNumber - 1);
    QUORX_ASSERT(rank < Binomial(kOf, static_cast<int>(kSize)));
    TIndexSet<kSize> set{};
    // Example with kSize 2, kOf 6 and rank 7: C(5, 2) = 10 > 7, so c drops to 4, where C(4, 2) = 6
    // fits, leaving rank 1 and c 3; then C(3, 1) = 3 and C(2, 1) = 2 are too big and C(1, 1) = 1
    // fits, giving {1, 4}.
    int c = kOf - 1;
    for (std::size_t i = kSize; i >= 1; --i) {
        while (kChoose[static_cast<std::size_t>(c)][i] > rank) {
            --c;
        }
        set[i - 1] = c;
        rank -= kChoose[static_cast<std::size_t>(c)][i];
        // Steps below the index just taken, so the next, lower-k index is strictly smaller and the
        // set stays ascending with no repeats.
        --c;
    }
    return set;
}

// The index at `place` among the indices not in the set, ascending.
template <std::size_t kSize>
int IndexNotIn(const TIndexSet<kSize>& set, int place) {
    // Each member at or below the running index pushes it one further; ascending order lets later
    // members see the earlier pushes. Example: set {1, 4} and place 3 go 3, 4, 5, the fourth of 0,
    // 2, 3, 5.
    int index = place;
    for (const int member : set) {
        index += member <= index ? 1 : 0;
    }
    return index;
}

}  // namespace

TTipOutcomes::TTipOutcomes(const TTip& tip) {
    // A complete tip fills tip_ exactly and leaves exactly kOthers numbers for others_.
    QUORX_ASSERT(TipCount(tip) == kTipSlots);
    const TNumberMarks marks = TipMarks(tip);
    std::size_t inTip = 0;
    std::size_t other = 0;
    for (int n = 1; n <= kHighestNumber; ++n) {
        if (marks.IsMarked(n)) {
            tip_[inTip++] = static_cast<std::uint8_t>(n);
        } else {
            others_[other++] = static_cast<std::uint8_t>(n);
        }
    }
}

template <std::size_t kKind>
TDraw TTipOutcomes::DrawOfKind(std::uint32_t rank) const {
    constexpr int kHits = kOutcomeKinds[kKind].hits;
    constexpr int kMissed = kDrawnNumbers - kHits;
    constexpr auto kHitSet = static_cast<std::size_t>(kHits);
    constexpr auto kMissedSet = static_cast<std::size_t>(kMissed);
    constexpr bool kSupplementaryHit = kOutcomeKinds[kKind].supplementaryHit;
    constexpr auto kSupplementaryChoices =
        static_cast<std::uint32_t>(kSupplementaryHit ? kMissed : kOthers - kMissed);
    constexpr auto kOtherSets = static_cast<std::uint32_t>(Binomial(kOthers, kMissed));
    static_assert(std::uint64_t{kSupplementaryChoices} * kOtherSets * Binomial(kTipSlots, kHits) ==
                  OutcomesWith(kHits, kSupplementaryHit));

    // The supplementary place is the lowest radix, the other numbers' subset the middle one and
    // the tip's subset the highest, the same three factors the static_assert multiplies.
    const auto place = static_cast<int>(rank % kSupplementaryChoices);
    rank /= kSupplementaryChoices;
    const TIndexSet<kMissedSet> drawnOthers = SubsetOfRank<kMissedSet, kOthers>(rank % kOtherSets);
    const TIndexSet<kHitSet> drawnTip = SubsetOfRank<kHitSet, kTipSlots>(rank / kOtherSets);

    TDraw draw;
    for (const int index : drawnTip) {
        draw.numbers.Mark(tip_[static_cast<std::size_t>(index)]);
    }
    for (const int index : drawnOthers) {
        draw.numbers.Mark(others_[static_cast<std::size_t>(index)]);
    }
    draw.supplementary = kSupplementaryHit
                             ? tip_[static_cast<std::size_t>(IndexNotIn(drawnTip, place))]
                             : others_[static_cast<std::size_t>(IndexNotIn(drawnOthers, place))];
    return draw;
}

TDraw TTipOutcomes::Draw(std::uint32_t u) const {
    using TDrawOfKind = TDraw (TTipOutcomes::*)(std::uint32_t) const;
    static constexpr auto kDrawOfKind = []<std::size_t... kKind>(std::index_sequence<kKind...>) {
        return std::array<TDrawOfKind, kKinds>{&TTipOutcomes::DrawOfKind<kKind>...};
    }
    (std::make_index_sequence<kKinds>());
    const std::size_t kind = KindOf(u);
    return (this->*kDrawOfKind[kind])(u - kKindStart[kind]);
}

}  // namespace quorx::engine
