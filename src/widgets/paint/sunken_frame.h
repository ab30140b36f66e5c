#pragma once

#include <QtGlobal>

class QPainter;
class QRect;

namespace quorx::widgets {

class DevicePixels;

// Width of the frame on each side in logical pixels; the content starts
// this far inside.
inline constexpr int kSunkenFrameWidth = 2;

// The frame's width in device pixels: two lines of whole pixels, together
// never wider than the logical frame, so that the content inside keeps
// all of its room whatever the scale.
int SunkenFrameDeviceWidth(qreal ratio);

// Paints a sunken 3-D frame along the inside of `outer` (device pixels):
// dark lines at the top and left, light lines at the bottom and right, so
// the content looks pressed into the surface. Each side is equally wide.
// Fixed colours, independent of the palette, because the window is
// designed pixel by pixel.
void PaintSunkenFrame(QPainter& painter, const DevicePixels& device, const QRect& outer);

}  // namespace quorx::widgets
