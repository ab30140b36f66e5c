#include "widgets/paint/check_box.h"

#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <QTransform>

#include "widgets/paint/classic_colours.h"
#include "widgets/paint/device_pixels.h"

namespace quorx::widgets {

namespace {

constexpr QColor kBorder = classic::kDarkShadow;
constexpr QColor kInside = classic::kWhite;
constexpr QColor kTick = classic::kBlack;
constexpr QColor kDisabledBorder = classic::kGray;
constexpr QColor kDisabledInside = classic::kSilver;
constexpr QColor kDisabledTick = classic::kGray;

// The tick on a box 13 pixels wide, pixel edges as coordinates: seven
// columns three pixels high, down from the left and up to the right, as
// the classic check box draws it pixel by pixel at that size.
QPolygonF Tick() {
    return QPolygonF({{3, 5},  {4, 5},  {4, 6},  {5, 6}, {5, 7}, {6, 7}, {6, 6},
                      {7, 6},  {7, 5},  {8, 5},  {8, 4}, {9, 4}, {9, 3}, {10, 3},
                      {10, 6}, {9, 6},  {9, 7},  {8, 7}, {8, 8}, {7, 8}, {7, 9},
                      {6, 9},  {6, 10}, {5, 10}, {5, 9}, {4, 9}, {4, 8}, {3, 8}});
}

}  // namespace

void PaintCheckBox(QPainter& painter, const DevicePixels& device, const QRect& box, bool checked,
                   bool enabled) {
    if (box.isEmpty()) {
        return;
    }
    const int border = device.lineWidth();
    painter.save();
    device.paintInDevicePixels(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(box, enabled ? kBorder : kDisabledBorder);
    painter.fillRect(box.adjusted(border, border, -border, -border),
                     enabled ? kInside : kDisabledInside);
    if (checked) {
        // Scaled from the 13-pixel drawing onto the box's own pixels.
        const QTransform onBox = QTransform::fromScale(box.width() / qreal{kCheckBoxSize},
                                                       box.height() / qreal{kCheckBoxSize}) *
                                 QTransform::fromTranslate(box.left(), box.top());
        painter.setPen(Qt::NoPen);
        painter.setBrush(enabled ? kTick : kDisabledTick);
        painter.drawPolygon(onBox.map(Tick()));
    }
    painter.restore();
}

}  // namespace quorx::widgets
