#pragma once

class QWidget;

namespace quorx::widgets {

// Paints the field's own colour (the palette's base) beneath the frame a
// style draws around `field`, a line edit say. At a fractional scale a
// style's one-pixel frame falls between device pixels, and where its
// smoothed edge covers a pixel in part, what shows through is what lies
// beneath the field: the window's colour, inside the frame. At scale one
// the style covers all of it itself and nothing changes.
void PaintBaseBeneathFrame(QWidget* field);

}  // namespace quorx::widgets
