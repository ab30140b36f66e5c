#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace quorx::widgets {

class StringGrid;

// Makes the controls of this library readable by screen readers: installs
// the accessibility factory that gives string grids a table interface with
// a child per cell, check list boxes a list of checkable items, spin edits
// a spin field's value, single-line fields their whole text and plain
// top-level widgets the role of a window. Call it once the application
// object exists; later calls do nothing.
void InstallAccessibility();

// A text the owner gives each cell, empty for none.
using CellText = std::function<QString(int column, int row)>;

// Words a screen reader adds to a cell's own text, such as the cell's
// meaning for the program. The cell then reads "text, words" (or the words
// alone for an empty cell).
void SetCellWords(StringGrid* grid, CellText words);

// What a screen reader says after the current cell, its description:
// where the cell stands or what choosing it did. Read afresh each time the
// cell is announced, and only while the cell shows a text.
void SetCellDescription(StringGrid* grid, CellText describe);

// The cells of `column` head their rows: every cell reads with the one of
// its row as its row header.
void SetRowHeaderColumn(StringGrid* grid, int column);

// Names for the columns, read as their headers; the grid shows no header
// row, so these are for screen readers only. An empty name gives a column
// no header.
void SetColumnHeaders(StringGrid* grid, const QStringList& names);

// Tells screen readers that a cell reads differently now, as when the
// owner's words for it changed.
void AnnounceCellChanged(StringGrid* grid, int column, int row);

// A widget that lies beneath `cover` and is seen only while the cover is
// hidden reads as hidden to screen readers while the cover shows, so that
// reviewing the screen finds only what is on it. For labels.
void ReadAsHiddenWhileCovered(QWidget* widget, QWidget* cover);

}  // namespace quorx::widgets
