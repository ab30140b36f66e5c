#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "logic/evaluation.h"
#include "logic/run_result.h"
#include "logic/short_text.h"

namespace quorx {

inline constexpr int kResultRows = 8;

// The labels of the result table, row 0 to 7.
inline constexpr std::array<std::string_view, kResultRows> kResultRowLabels = {
    "Ziehungen",         "3 Treffer", "3 Treffer mit Zz.", "4 Treffer",
    "4 Treffer mit Zz.", "5 Treffer", "5 Treffer mit Zz.", "6 Treffer",
};

// The count of each result row: the draws performed, then the classes
// 3, 7, 4, 8, 5, 9, 6.
std::array<std::uint32_t, kResultRows> ResultRowCounts(const TRunResult& result);

// An unsigned count as plain decimal digits.
TShortText CountText(std::uint32_t count);

// Precondition: count <= draws, draws >= 1.
// The share of count in draws in millionths, as the 80-bit long double
// steps give it: the ratio rounded to a 64-bit significand, times a
// million rounded again, then rounded to an integer, each to nearest with
// ties to even. Worked out in integers, so that every platform gives the
// same texts, whatever its long double. Off a halfway case this is the
// share correctly rounded; exactly halfway between two millionths the two
// roundings before the last decide the side, which need not be the even
// one: 81 of 640 is 12.65625% and gives 126563.
std::uint64_t PercentMillionths(std::uint32_t count, std::uint32_t draws);

// Precondition: count <= draws, draws >= 1.
// The share of count in draws in percent, to at most four decimals
// (PercentMillionths / 10^4), with the given decimal separator, then "%".
TShortText PercentText(std::uint32_t count, std::uint32_t draws, std::string_view separator);

// The hit text of a single draw: "3 Treffer", or "2 Treffer + Zz." when
// the supplementary number is in the tip.
TShortText HitText(const TEvaluation& evaluation);

}  // namespace quorx
