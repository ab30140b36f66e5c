#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace quorx::test {

// Calls back for every paint of a widget, as the widget gets it: what a
// grab cannot tell, whether a repaint happened at all.
class PaintWatcher : public QObject {
public:
    PaintWatcher(QWidget* widget, std::function<void()> onPaint) : onPaint_(std::move(onPaint)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            onPaint_();
        }
        return false;
    }

private:
    std::function<void()> onPaint_;
};

}  // namespace quorx::test
