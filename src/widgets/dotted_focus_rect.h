#pragma once

class QColor;
class QPainter;
class QRect;

namespace quorx::widgets {

// Marks the keyboard focus with a dotted 1-pixel rectangle along the inside
// of `rect`: every other pixel, starting with the top-left one. The dots are
// black on a light background and white on a dark one, so they stay visible
// whatever the cell or item colour is.
void PaintDottedFocusRect(QPainter& painter, const QRect& rect, const QColor& background);

}  // namespace quorx::widgets
