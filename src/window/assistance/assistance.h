#pragma once

#include <QString>

class Tform1;

// What the window offers beyond its designed look, all of it invisible
// until asked for: names and words for screen readers, the odds as
// tooltips, and the copy key in the tip row, the draw row and the table.

// German accessible names and descriptions for every control.
void NameControlsForScreenReaders(Tform1& form);

// What the cells of the grids say beyond their texts: the matrix cells'
// states in words ("17, Treffer") and what a move there did to the tip,
// the tip and the number a move took out of it in the tip row, each drawn
// number a hit or a miss, the result table's row and column headers; and,
// as the focus enters a grid, the whole of it and how its keys work. Call
// it after the window's handlers are connected.
void DescribeCellsForScreenReaders(Tform1& form);

// After "Zufall", "Start", "Neu", a stop target that turns the draw count
// on or off and a step of the count that its bound stops, tells screen
// readers what happened, since the control the user is on does not change
// its own words. Call it after the window's handlers are connected.
void AnnounceCommandsToScreenReaders(Tform1& form);

// The chance of each stop target, and the expected share and count of
// each result row beside its count and percentage.
void ShowOddsInToolTips(Tform1& form, const QString& decimalSeparator);

// Ctrl+C in the tip row, the draw row or the result table copies it.
void EnableCopyingResults(Tform1& form);
