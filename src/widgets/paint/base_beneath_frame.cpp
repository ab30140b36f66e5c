#include "widgets/paint/base_beneath_frame.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "widgets/paint/device_pixels.h"

namespace quorx::widgets {

namespace {

class BaseUnderlay : public QObject {
public:
    explicit BaseUnderlay(QWidget* field) : QObject(field), field_(field) {
        field->installEventFilter(this);
    }

protected:
    // Before the field paints itself.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QPainter painter(field_);
            const DevicePixels device(painter);
            // Inside the frame's outermost device pixel, which the style
            // draws whole at any scale.
            const QRect inside = device.map(field_->rect()).adjusted(1, 1, -1, -1);
            device.paintInDevicePixels(painter);
            painter.fillRect(inside, field_->palette().brush(QPalette::Base));
        }
        return false;
    }

private:
    QWidget* field_;
};

}  // namespace

void PaintBaseBeneathFrame(QWidget* field) {
    new BaseUnderlay(field);
}

}  // namespace quorx::widgets
