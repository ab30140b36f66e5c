#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "logic/assert.h"
#include "logic/evaluation.h"

namespace quorx {

inline constexpr int kStopTargetItems = 7;
inline constexpr std::int32_t kMaxDrawCount = 2147483646;
inline constexpr std::uint32_t kTargetDrawLimit = 999999999;

// The hit class (3 to 9) at which a series stops, if any.
using TStopTarget = std::optional<THitClass>;

// Precondition: 0 <= item < 7.
// The hit class an item of the stop-target list stands for: "3 Richtige"
// to "6 Richtige", then "3 Richtige + Zz." to "5 Richtige + Zz.", are the
// classes 3 to 9 in list order.
constexpr THitClass StopTargetClass(int item) {
    QUORX_ASSERT(item >= 0 && item < kStopTargetItems);
    return static_cast<THitClass>(item + 3);
}

// The class of the checked item with the highest index, if any is checked.
TStopTarget StopTargetOf(const std::array<bool, kStopTargetItems>& checked);

// True exactly for one draw without a target.
constexpr bool IsSingleDraw(std::int32_t n, TStopTarget target) {
    return !target && n == 1;
}

// How many draws a Start may make: n, or with a target, whatever n says,
// up to 999,999,999.
constexpr std::uint32_t DrawLimit(std::int32_t n, TStopTarget target) {
    return target ? kTargetDrawLimit : static_cast<std::uint32_t>(n);
}

// Precondition: n >= 1.
// The progress step 100 / n: 1 divided by n, times 100, each step in
// 80-bit extended precision, then kept as a double, as the running sum is.
// The same on every platform (extended_precision.h).
double ProgressStep(std::int32_t n);

// The bar position of a progress sum: rounded to nearest, ties to even.
// Past the int range (only runs with a target, whose bar is hidden, get
// there) the position stays at the largest int instead of overflowing.
inline int ProgressPosition(double sum) {
    constexpr double kLargest = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(std::nearbyint(sum), kLargest));
}

// Precondition: position >= 0.
// The least sum whose position lies past `position`; every sum from
// position - 0.5 up to below it has that position. A sum halfway to the
// next position keeps an even one and leaves an odd one; the largest int
// is never left.
inline double PositionEnd(int position) {
    QUORX_ASSERT(position >= 0);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (position == std::numeric_limits<int>::max()) {
        return kInfinity;
    }
    const double half = position + 0.5;
    return position % 2 == 0 ? std::nextafter(half, kInfinity) : half;
}

}  // namespace quorx
