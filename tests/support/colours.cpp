/*
 * Maps each cell marking to the colour the tests expect it painted in; Empty, and any value the
 * switch does not name, falls through to silver.
 */
#include "support/colours.h"

namespace quorx::test {

QColor ColourOf(TCellState state) {
    switch (state) {
        case TCellState::Treffer:
            return kRed;
        case TCellState::Niete:
            return kYellow;
        case TCellState::Zusatzflop:
            return kPurple;
        case TCellState::Zusatztreffer:
            return kLime;
        case TCellState::Tipp:
            return kGray;
        case TCellState::Empty:
            break;
    }
    return kSilver;
}

}  // namespace quorx::test
