#pragma once

#include <array>
#include <cstdint>

#include "logic/number_marks.h"

namespace quorx {

class TRandom;

inline constexpr int kTipSlots = 6;

// The player's tip: six slots, each empty (0) or holding a number 1 to 49.
// Every rule below leaves the filled slots packed to the left, strictly
// ascending, and the rest empty.
using TTip = std::array<std::uint8_t, kTipSlots>;
inline constexpr std::uint8_t kEmptySlot = 0;

struct TRemoval {
    TTip tip;
    bool removed;
};

// Precondition: 1 <= n <= 49. Adds n unless it is already in the tip or the tip is complete.
TTip AddToTip(const TTip& tip, int n);

// Precondition: 0 <= slot < 6. Removes the slot's number, closing the gap;
// an empty slot leaves the tip unchanged.
TRemoval RemoveFromTip(const TTip& tip, int slot);

// Effect: advances random by every value used. Six different random
// numbers, ascending.
TTip RandomTip(TRandom& random);

// The number of filled slots; the tip is complete at six.
int TipCount(const TTip& tip);

// The marks of the tip's numbers.
TNumberMarks TipMarks(const TTip& tip);

}  // namespace quorx
