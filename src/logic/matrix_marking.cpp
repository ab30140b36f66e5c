#include "logic/matrix_marking.h"

#include "logic/number_text.h"

namespace quorx {

namespace {

// Effect: sets the state of the number the text shows, if it shows one.
void SetState(TMatrixStates& states, std::u16string_view text, TCellState state) {
    if (const auto n = ReadLotteryNumber(text)) {
        states[static_cast<std::size_t>(*n)] = state;
    }
}

// The state of the number the text shows; a text showing none reads as
// Empty, which makes every rule below leave it alone or set nothing.
TCellState StateOf(const TMatrixStates& states, std::u16string_view text) {
    const auto n = ReadLotteryNumber(text);
    return n ? states[static_cast<std::size_t>(*n)] : TCellState::Empty;
}

}  // namespace

TMatrixStates MarkMatrix(std::span<const std::u16string_view, kTipSlots> tipTexts,
                         std::span<const std::u16string_view, kDrawnNumbers> drawTexts,
                         std::u16string_view supplementaryText) {
    TMatrixStates states{};
    states.fill(TCellState::Empty);

    for (const std::u16string_view tip : tipTexts) {
        for (const std::u16string_view drawn : drawTexts) {
            if (!drawn.empty() && tip == drawn) {
                SetState(states, tip, TCellState::Treffer);
            }
        }
    }
    for (const std::u16string_view drawn : drawTexts) {
        if (!drawn.empty() && StateOf(states, drawn) != TCellState::Treffer) {
            SetState(states, drawn, TCellState::Niete);
        }
    }
    for (const std::u16string_view tip : tipTexts) {
        if (!tip.empty() && StateOf(states, tip) == TCellState::Empty) {
            SetState(states, tip, TCellState::Tipp);
        }
    }
    for (const std::u16string_view tip : tipTexts) {
        if (!tip.empty() && tip == supplementaryText) {
            SetState(states, tip, TCellState::Zusatztreffer);
        }
    }
    if (!supplementaryText.empty() &&
        StateOf(states, supplementaryText) != TCellState::Zusatztreffer) {
        SetState(states, supplementaryText, TCellState::Zusatzflop);
    }
    return states;
}

}  // namespace quorx
