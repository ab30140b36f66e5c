#include "logic/number_matrix.h"

#include <gtest/gtest.h>

namespace quorx {
namespace {

// Row by row from the top left: a swap of column and row, or a number off
// by one, moves one of these.
TEST(NumberMatrix, NumbersRunRowByRow) {
    EXPECT_EQ(MatrixNumber(0, 0), 1);
    EXPECT_EQ(MatrixNumber(6, 0), 7);
    EXPECT_EQ(MatrixNumber(0, 1), 8);
    EXPECT_EQ(MatrixNumber(2, 3), 24);
    EXPECT_EQ(MatrixNumber(6, 6), 49);
}

TEST(NumberMatrix, EveryNumberHasTheCellThatHoldsIt) {
    for (int number = 1; number <= kHighestNumber; ++number) {
        const TMatrixCell cell = MatrixCellOf(number);
        ASSERT_GE(cell.column, 0) << number;
        ASSERT_LT(cell.column, kMatrixSide) << number;
        ASSERT_GE(cell.row, 0) << number;
        ASSERT_LT(cell.row, kMatrixSide) << number;
        EXPECT_EQ(MatrixNumber(cell.column, cell.row), number);
    }
}

}  // namespace
}  // namespace quorx
