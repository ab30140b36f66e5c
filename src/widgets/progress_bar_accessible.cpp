/*
 * Exposes a ProgressBar to accessibility clients as a value object whose current value, minimum
 * and maximum are read straight from the bar at each query.
 */
#include "widgets/progress_bar_accessible.h"

#include "widgets/progress_bar.h"

namespace quorx::widgets {

ProgressBarAccessible::ProgressBarAccessible(ProgressBar* bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

ProgressBar* ProgressBarAccessible::bar() const {
    return static_cast<ProgressBar*>(widget());
}

void* ProgressBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        // The cast moves the pointer to the value-interface base, which multiple inheritance
        // places apart from the widget base.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant ProgressBarAccessible::currentValue() const {
    return bar()->value();
}

QVariant ProgressBarAccessible::maximumValue() const {
    return bar()->maximum();
}

QVariant ProgressBarAccessible::minimumValue() const {
    return bar()->minimum();
}

}  // namespace quorx::widgets
