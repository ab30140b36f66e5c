/*
 * Steps a grid's current cell by key presses from the top-left corner, then checks that it landed
 * on the requested cell.
 */
#include "support/grid_cells.h"

#include <QSignalBlocker>
#include <QTest>

#include "widgets/controls/string_grid.h"

namespace quorx::test {

void MoveCurrentCell(widgets::StringGrid& grid, int column, int row) {
    // QVERIFY returns from this function on failure, so an out-of-range cell sends no keys at all.
    QVERIFY(column >= 0 && column < grid.columnCount());
    QVERIFY(row >= 0 && row < grid.rowCount());
    // Blocks every signal of the grid, not only clicked(), until this scope ends.
    const QSignalBlocker quiet(grid);
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    for (int c = 0; c < column; ++c) {
        QTest::keyClick(&grid, Qt::Key_Right);
    }
    for (int r = 0; r < row; ++r) {
        QTest::keyClick(&grid, Qt::Key_Down);
    }
    QCOMPARE(grid.currentColumn(), column);
    QCOMPARE(grid.currentRow(), row);
}

}  // namespace quorx::test
