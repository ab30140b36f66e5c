#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "logic/draw.h"
#include "logic/number_marks.h"
#include "logic/number_matrix.h"
#include "logic/tip.h"

namespace quorx {

// How one number of the matrix is marked.
enum class TCellState : std::uint8_t {
    Empty,          // in neither the tip nor the shown draw
    Treffer,        // in the tip and drawn
    Niete,          // drawn, not in the tip
    Tipp,           // in the tip, not drawn, not the supplementary number
    Zusatztreffer,  // in the tip and the supplementary number
    Zusatzflop,     // the supplementary number, not in the tip
};

// The state of each number, indexed by the number itself (index 0 is unused).
using TMatrixStates = std::array<TCellState, kHighestNumber + 1>;

// The marking of the matrix from the texts on screen: the six tip cells,
// the six draw cells and the supplementary box. Texts are compared as
// texts; one that does not show a number 1 to 49 marks nothing.
TMatrixStates MarkMatrix(std::span<const std::u16string_view, kTipSlots> tipTexts,
                         std::span<const std::u16string_view, kDrawnNumbers> drawTexts,
                         std::u16string_view supplementaryText);

}  // namespace quorx
