#pragma once

#include <QColor>

#include "logic/matrix_marking.h"

namespace quorx::test {

// The colours the program paints with, written down once for the tests.
inline const QColor kSilver{192, 192, 192};
inline const QColor kGray{128, 128, 128};
inline const QColor kBlack{0, 0, 0};
inline const QColor kOrange{255, 128, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kYellow{255, 255, 0};
inline const QColor kLime{0, 255, 0};
inline const QColor kPurple{128, 0, 128};

// The colour a matrix number is painted in for its marking.
QColor ColourOf(TCellState state);

}  // namespace quorx::test
