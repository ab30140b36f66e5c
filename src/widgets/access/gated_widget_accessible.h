#pragma once

#include <QAccessibleWidget>

#include "widgets/access/input_gate.h"

namespace quorx::widgets {

// The interface of a control whose actions (focusing it, at the least)
// count for nothing while the screen reader input gate is closed. A
// control with actions of its own gives them in doOpenAction().
class GatedWidgetAccessible : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    void doAction(const QString& actionName) final {
        if (ScreenReaderInputGate::isOpen()) {
            doOpenAction(actionName);
        }
    }

protected:
    virtual void doOpenAction(const QString& actionName) {
        QAccessibleWidget::doAction(actionName);
    }
};

}  // namespace quorx::widgets
