#pragma once

#include "logic/assert.h"
#include "logic/number_marks.h"

namespace quorx {

// The number matrix: seven rows of seven cells that hold the numbers 1 to
// 49 row by row, 1 to 7 in the top row.
inline constexpr int kMatrixSide = 7;
static_assert(kMatrixSide * kMatrixSide == kHighestNumber);

struct TMatrixCell {
    int column;
    int row;

    friend constexpr bool operator==(const TMatrixCell&, const TMatrixCell&) = default;
};

// Precondition: 0 <= column, row < 7.
// The number of the cell in the given column and row.
constexpr int MatrixNumber(int column, int row) {
    QUORX_ASSERT(column >= 0 && column < kMatrixSide && row >= 0 && row < kMatrixSide);
    return row * kMatrixSide + column + 1;
}

// Precondition: 1 <= number <= 49.
// The cell that holds the number.
constexpr TMatrixCell MatrixCellOf(int number) {
    QUORX_ASSERT(number >= 1 && number <= kHighestNumber);
    return {(number - 1) % kMatrixSide, (number - 1) / kMatrixSide};
}

}  // namespace quorx
