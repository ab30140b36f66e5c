#pragma once

namespace quorx::widgets {
class StringGrid;
}

namespace quorx::test {

// Makes (column, row) the grid's current cell the way a user reaches it
// from the keyboard (Ctrl+Home, then Right and Down), scrolling it into view,
// but without the owner hearing of it: the grid's clicked() is held back.
// The focus stays where it is.
void MoveCurrentCell(widgets::StringGrid& grid, int column, int row);

}  // namespace quorx::test
