#pragma once

namespace quorx::widgets {

class StringGrid;

// Whether a screen reader, as the focus enters `grid`, has read the whole
// current row before the current cell. Orca reads a table's whole row
// whenever the row it comes to is another than the one it was on, and it
// was on the current row of the grid that had the focus before, on no row
// for any other control. So entering a grid reads its row, unless the
// focus comes from the same row of another grid. Meaningful while the
// grid has the focus it took last.
bool ReadsRowOnEntry(const StringGrid* grid);

// Follows the keyboard focus from control to control, for the above.
// Called once the application object exists; later calls do nothing.
void FollowFocusForRowReading();

}  // namespace quorx::widgets
