#include "widgets/paint/sunken_frame.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "widgets/paint/classic_colours.h"
#include "widgets/paint/device_pixels.h"

namespace quorx::widgets {

namespace {

constexpr QColor kOuterShadow = classic::kGray;
constexpr QColor kInnerShadow = classic::kDarkShadow;
constexpr QColor kOuterLight = classic::kWhite;
constexpr QColor kInnerLight = classic::kLight;

}  // namespace

int SunkenFrameDeviceWidth(qreal ratio) {
    // A hair above the product, so that a ratio such as 1.5 read back as
    // 1.4999... still gives its three pixels.
    return std::max(kSunkenFrameWidth,
                    static_cast<int>(std::floor(kSunkenFrameWidth * ratio + 1e-6)));
}

void PaintSunkenFrame(QPainter& painter, const DevicePixels& device, const QRect& outer) {
    const int width = SunkenFrameDeviceWidth(device.ratio());
    if (outer.width() < 2 * width || outer.height() < 2 * width) {
        return;
    }
    // Of an odd width the outer line takes the extra pixel.
    const int outerLine = width - width / 2;
    painter.save();
    device.paintInDevicePixels(painter);
    // Ring by ring from the outside in. The light lines own the bottom-left
    // and top-right corner pixels of each ring, as light falling from the
    // top left would leave them.
    for (int ring = 0; ring < width; ++ring) {
        const bool isOuter = ring < outerLine;
        const QColor& shadow = isOuter ? kOuterShadow : kInnerShadow;
        const QColor& light = isOuter ? kOuterLight : kInnerLight;
        const QRect r = outer.adjusted(ring, ring, -ring, -ring);
        painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), shadow);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), shadow);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), light);
    }
    painter.restore();
}

}  // namespace quorx::widgets
