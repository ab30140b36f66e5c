#pragma once

#include <QString>
#include <functional>

namespace quorx::widgets {

class StringGrid;

// Makes the controls of this library readable by screen readers: installs
// the accessibility factory that gives string grids a table interface with
// a child per cell and check list boxes a list of checkable items. Call it
// once the application object exists; later calls do nothing.
void InstallAccessibility();

// Words a screen reader adds to a cell's own text, such as the cell's
// meaning for the program; an empty text adds nothing. The cell then reads
// "text, words" (or the words alone for an empty cell).
using CellDescription = std::function<QString(int column, int row)>;
void SetCellDescription(StringGrid* grid, CellDescription describe);

// Tells screen readers that a cell reads differently now, as when the
// owner's words for it changed.
void AnnounceCellChanged(StringGrid* grid, int column, int row);

}  // namespace quorx::widgets
