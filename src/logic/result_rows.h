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
// The share of count in draws in percent, to at most four decimals, with
// the given decimal separator, followed by "%".
TShortText PercentText(std::uint32_t count, std::uint32_t draws, std::string_view separator);

// The hit text of a single draw: "3 Treffer", or "2 Treffer + Zz." when
// the supplementary number is in the tip.
TShortText HitText(const TEvaluation& evaluation);

}  // namespace quorx
