#pragma once

// What the controls tell assistive technology as it happens. Each call
// costs nothing while no screen reader listens.
namespace quorx::widgets {

class CheckListBox;
class SpinEdit;
class StringGrid;

// The current cell moved, or the grid took the focus: the cell is focused
// (while the grid has the focus) and selected.
void AnnounceCurrentCell(StringGrid* grid);
// The grid took the focus: its current cell is announced as focused once
// Qt has announced the grid itself, so that a screen reader ends on the cell.
void AnnounceFocusEntered(StringGrid* grid);
// The text of a cell changed.
void AnnounceCellText(StringGrid* grid, int column, int row);

// The selected item changed, or the list took the focus.
void AnnounceCurrentItem(CheckListBox* list);
// The list took the focus: its selected item is announced after the list.
void AnnounceFocusEntered(CheckListBox* list);
// An item's check mark changed.
void AnnounceItemChecked(CheckListBox* list, int index);

// The spin edit's value may read differently now.
void AnnounceValueChanged(SpinEdit* spin);

}  // namespace quorx::widgets
