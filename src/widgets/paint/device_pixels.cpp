#include "widgets/paint/device_pixels.h"

#include <QPainter>
#include <algorithm>

namespace quorx::widgets {

// The painter's device transform includes its world transform; taking that
// out leaves what maps the widget's own coordinates onto the device. (Its
// combined transform would not do: it holds the scale too.)
DevicePixels::DevicePixels(const QPainter& painter)
    : toDevice_(painter.worldTransform().inverted() * painter.deviceTransform()),
      ratio_(toDevice_.m11()) {}

int DevicePixels::lineWidthAt(qreal ratio) {
    return std::max(1, qRound(ratio));
}

int DevicePixels::length(qreal logical) const {
    return qRound(logical * ratio_);
}

QRect DevicePixels::map(const QRectF& logical) const {
    const QRectF device = toDevice_.mapRect(logical);
    const int left = qRound(device.left());
    const int top = qRound(device.top());
    return {left, top, qRound(device.right()) - left, qRound(device.bottom()) - top};
}

void DevicePixels::paintInDevicePixels(QPainter& painter) const {
    painter.setWorldTransform(toDevice_.inverted());
}

void DevicePixels::paintLogicalAt(QPainter& painter, QPointF logical, QPoint device) const {
    const QTransform onRaster = QTransform::fromTranslate(-logical.x(), -logical.y()) *
                                QTransform::fromScale(ratio_, ratio_) *
                                QTransform::fromTranslate(device.x(), device.y());
    painter.setWorldTransform(onRaster * toDevice_.inverted());
}

}  // namespace quorx::widgets
