#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "logic/evaluation.h"
#include "logic/odds.h"

namespace quorx {

// The hit class each result row below "Ziehungen" counts, rows 1 to 7.
inline constexpr std::array<THitClass, 7> kResultRowClasses = {3, 7, 4, 8, 5, 9, 6};

// The odds a result row stands for: all draws for row 0, its class for the others.
TOdds ResultRowOdds(int row);

// A non-negative number rounded to at most `decimals` places, trailing
// zeros dropped, the whole part grouped in threes by no-break spaces (a
// grouping that no decimal separator can be mistaken for).
std::string GroupedNumberText(long double value, int decimals, std::string_view separator);

// A share as the result table writes it; a share that is not nil but
// shows as 0% reads "unter 0,0001%" instead.
std::string OddsPercentText(const TOdds& odds, std::string_view separator);

// The tooltip of a stop target: its chance per draw as "1 zu N" and in
// percent, its count among all C(49, 6) draws and the mean number of
// draws until it first comes up. Lines end with a line feed between them.
std::string StopTargetOddsText(THitClass hitClass, std::string_view separator);

// The tooltip of a result row: the share its class has by chance and, when
// the draws performed are known, the count that share gives for them.
std::string ResultRowOddsText(int row, std::optional<std::uint32_t> drawsPerformed,
                              std::string_view separator);

}  // namespace quorx
