#pragma once

class QColor;
class QPainter;
class QRect;

namespace quorx::widgets {

class DevicePixels;

// Marks the keyboard focus with a dotted rectangle along the inside of
// `rect` (device pixels): every other dot, starting with the top-left one,
// each dot one logical pixel as the raster gives it (one device pixel at
// scale 1, two at 2). The dots are black on a light background and white
// on a dark one, so they stay visible whatever the cell or item colour is.
void PaintDottedFocusRect(QPainter& painter, const DevicePixels& device, const QRect& rect,
                          const QColor& background);

}  // namespace quorx::widgets
