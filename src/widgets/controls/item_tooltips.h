#pragma once

#include <QString>
#include <functional>

namespace quorx::widgets {

class CheckListBox;
class StringGrid;

// Tooltips per cell of a grid and per item of a check list, asked for when
// the pointer rests on one. An empty text shows no tooltip. Setting a new
// provider replaces the old one.
using CellToolTip = std::function<QString(int column, int row)>;
void SetCellToolTips(StringGrid* grid, CellToolTip toolTip);

using ItemToolTip = std::function<QString(int index)>;
void SetItemToolTips(CheckListBox* list, ItemToolTip toolTip);

}  // namespace quorx::widgets
