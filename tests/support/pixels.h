#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace quorx::test {

// The pixels of the area, in image pixels, that have exactly the colour.
int CountPixels(const QImage& image, const QRect& area, const QColor& colour);

}  // namespace quorx::test
