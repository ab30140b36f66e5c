#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QWidget>
#include <functional>
#include <utility>

namespace quorx::test {

// Calls back for every paint of a widget, as the widget gets it: what a
// grab cannot tell, whether a repaint happened at all, and where.
class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget* widget, std::function<void(const QPaintEvent&)> onPaint)
        : onPaint_(std::move(onPaint)) {
        widget->installEventFilter(this);
    }
    PaintWatcher(QWidget* widget, std::function<void()> onPaint)
        : PaintWatcher(widget, [onPaint = std::move(onPaint)](const QPaintEvent&) { onPaint(); }) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            onPaint_(*static_cast<const QPaintEvent*>(event));
        }
        return false;
    }

private:
    std::function<void(const QPaintEvent&)> onPaint_;
};

}  // namespace quorx::test
