#pragma once

class QPainter;
class QRect;

namespace quorx::widgets {

class DevicePixels;

// The side of a check box in logical pixels.
inline constexpr int kCheckBoxSize = 13;

// Paints a check box into `box` (device pixels) in fixed colours that show
// on any palette and any style: a dark border, a white inside and, when
// checked, a black tick. The border stands out 5.7:1 against silver and
// further against anything lighter, the tick 21:1 against the inside.
// Disabled, the inside is silver and border and tick are grey.
void PaintCheckBox(QPainter& painter, const DevicePixels& device, const QRect& box, bool checked,
                   bool enabled);

}  // namespace quorx::widgets
