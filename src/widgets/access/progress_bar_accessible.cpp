/*
 * Exposes the progress bar with the progress-bar role; asked for the value interface, it gives the
 * WholeNumberValue base, and every other interface type goes to QAccessibleWidget.
 */
#include "widgets/access/progress_bar_accessible.h"

#include "widgets/controls/progress_bar.h"

namespace quorx::widgets {

ProgressBarAccessible::ProgressBarAccessible(ProgressBar* bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar), WholeNumberValue(bar) {}

void* ProgressBarAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

}  // namespace quorx::widgets
