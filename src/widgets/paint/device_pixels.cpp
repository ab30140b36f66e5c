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

std::vector<int> DevicePixels::laidOut(const std::vector<int>& logical,
                                       std::optional<int> end) const {
    std::vector<int> device;
    device.reserve(logical.size());
    for (const int boundary : logical) {
        device.push_back(length(boundary));
    }
    if (!end || device.size() < 2) {
        return device;
    }
    std::vector<int> parts;
    for (std::size_t i = 1; i < device.size(); ++i) {
        parts.push_back(device[i] - device[i - 1]);
    }
    for (int spare = *end - device.back(); spare != 0;) {
        const int step = spare > 0 ? 1 : -1;
        // How far a part is past its logical length at the ratio, in the
        // direction the step would take it.
        const auto past = [&](std::size_t i) {
            return step * (parts[i] - (logical[i + 1] - logical[i]) * ratio_);
        };
        std::optional<std::size_t> chosen;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if ((step > 0 || parts[i] > lineWidth()) && (!chosen || past(i) < past(*chosen))) {
                chosen = i;
            }
        }
        if (!chosen) {
            break;
        }
        parts[*chosen] += step;
        spare -= step;
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        device[i + 1] = device[i] + parts[i];
    }
    return device;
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
