#pragma once

#include <QAccessible>
#include <QMetaObject>
#include <QWidget>

namespace quorx::widgets {

// Runs announce(widget) once Qt has told screen readers that the widget has
// the focus, which Qt does only after the widget's focus-in event, and only
// if the widget still has it then. A screen reader stays on what it hears of
// last: a cell or item announced from the focus-in itself would be followed
// by its grid or list, and never read.
template <typename Widget, typename Announce>
void AfterQtsFocusEvent(Widget* widget, Announce announce) {
    if (!QAccessible::isActive()) {
        return;
    }
    QMetaObject::invokeMethod(
        widget,
        [widget, announce] {
            if (widget->hasFocus()) {
                announce(widget);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace quorx::widgets
