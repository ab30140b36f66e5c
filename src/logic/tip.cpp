/*
 * Keeps tips packed and ascending by going through TNumberMarks. Each change reads the tip into
 * marks, edits the marks and writes them back in ascending order. This removes duplicates and
 * sorts without any sorting.
 */
#include "logic/tip.h"

#include "logic/assert.h"
#include "logic/random.h"

namespace quorx {

namespace {

// Writes the marked numbers, ascending, into the slots from slot 0 on.
// Slots past the last one written keep what `into` held.
TTip WriteAscending(TNumberMarks marks, TTip into) {
    QUORX_ASSERT(marks.Count() <= kTipSlots);
    std::size_t slot = 0;
    // The assertion keeps slot at five or below.
    marks.ForEachAscending([&](int n) { into[slot++] = static_cast<std::uint8_t>(n); });
    return into;
}

}  // namespace

TNumberMarks TipMarks(const TTip& tip) {
    TNumberMarks marks;
    for (const std::uint8_t n : tip) {
        if (n != kEmptySlot) {
            marks.Mark(n);
        }
    }
    return marks;
}

TTip AddToTip(const TTip& tip, int n) {
    QUORX_ASSERT(n >= 1 && n <= kHighestNumber);
    TNumberMarks marks = TipMarks(tip);
    // An n already in the tip only re-marks its bit, and a complete tip is written back unchanged.
    if (TipCount(tip) < kTipSlots) {
        marks.Mark(n);
    }
    // Writing over the old tip is enough, because the marks hold at least as many numbers as the
    // filled slots.
    return WriteAscending(marks, tip);
}

TRemoval RemoveFromTip(const TTip& tip, int slot) {
    QUORX_ASSERT(slot >= 0 && slot < kTipSlots);
    const std::uint8_t picked = tip[static_cast<std::size_t>(slot)];
    if (picked == kEmptySlot) {
        return {tip, false};
    }
    TNumberMarks marks = TipMarks(tip);
    marks.Clear(picked);
    // A fresh tip is the target here because the marks hold one number fewer. Writing over the old
    // tip would leave its last filled slot behind.
    return {WriteAscending(marks, TTip{}), true};
}

TTip RandomTip(TRandom& random) {
    TNumberMarks marks;
    // A value that repeats a marked number changes nothing, so the loop takes as many values as it
    // needs for six distinct numbers.
    while (marks.Count() < kTipSlots) {
        marks.Mark(static_cast<int>(random.NextValue()) + 1);
    }
    return WriteAscending(marks, TTip{});
}

int TipCount(const TTip& tip) {
    int count = 0;
    for (const std::uint8_t n : tip) {
        count += n != kEmptySlot ? 1 : 0;
    }
    return count;
}

}  // namespace quorx
