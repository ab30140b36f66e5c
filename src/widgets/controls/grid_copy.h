#pragma once

#include <QString>

namespace quorx::widgets {

class StringGrid;

// The grid's texts as a spreadsheet pastes them: the cells of a row
// separated by tabs, rows by line feeds. Empty cells at the end of a row
// are left out.
QString GridTabSeparatedText(const StringGrid& grid);

// From now on the copy key (Ctrl+C) in the focused grid puts its
// tab-separated text on the clipboard. Nothing else of its keys changes.
void EnableGridCopy(StringGrid* grid);

}  // namespace quorx::widgets
