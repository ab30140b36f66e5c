#pragma once

class QPainter;
class QRect;

namespace quorx::widgets {

// Width of the frame on each side; the content starts this far inside.
inline constexpr int kSunkenFrameWidth = 2;

// Paints a 2-pixel sunken 3-D frame along the inside of `outer`: dark
// lines at the top and left, light lines at the bottom and right, so the
// content looks pressed into the surface. Fixed colours, independent of
// the palette, because the window is designed pixel by pixel.
void PaintSunkenFrame(QPainter& painter, const QRect& outer);

}  // namespace quorx::widgets
