#pragma once

#include <QColor>
#include <QFont>

#include "logic/matrix_marking.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorx::widgets {
class CheckListBox;
class StringGrid;
}  // namespace quorx::widgets

// The window's look, all in one place: its faces, its colours, and how each
// kind of control is dressed, in the classic colours the window was
// designed in rather than the user's palette. Where the controls stand and
// how large they are is the window's layout (u_quorx.cpp).
namespace window_style {

// The window's background, an orange, which the window paints itself: the
// controls would inherit it from a palette and draw their outlines,
// grooves and buttons in it.
inline constexpr QColor kBackground{255, 128, 0};

// The window's own font, "MS Sans Serif" 11 pixels high, or a small sans
// serif where there is none.
QFont WindowFont();

// The layout face, bold, `pixels` high: Arial where that resolves to Arial
// or a face with its metrics, otherwise the program's own Liberation Sans.
QFont LayoutFont(int pixels);

// The colour a matrix number is painted in for its state.
QColor StateColor(quorx::TCellState state);

// A silver grid with grey lines and black text in the layout face, its
// current cell legible on any palette where it shows as a selection.
void StyleGrid(quorx::widgets::StringGrid& grid, int fontPixels);
// A button's caption in the layout face.
void StyleButton(QPushButton& button, int fontPixels);
// A label's black text in the layout face, from its top-left corner.
void StyleLabel(QLabel& label, int fontPixels);
// A silver field in the frame the style draws, its black text in the layout
// face, grey while disabled, its selection legible on any palette.
void StyleField(QLineEdit& field, int fontPixels);
// The silver list of stop targets, its selection legible on any palette.
void StyleList(quorx::widgets::CheckListBox& list, int fontPixels);

}  // namespace window_style
