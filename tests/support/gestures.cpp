/*
 * Synthesises user input for widget tests: the full event sequence of a double click, a tooltip
 * request at a point, and a read of whichever tooltip is on screen.
 */
#include "support/gestures.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>

namespace quorx::test {

void DoubleClick(QWidget* widget, Qt::MouseButton button, QPoint position) {
    QTest::mousePress(widget, button, {}, position);
    QTest::mouseRelease(widget, button, {}, position);
    QTest::mouseDClick(widget, button, {}, position);
    QTest::mouseRelease(widget, button, {}, position);
}

void Hover(QWidget* widget, QPoint position) {
    // The help event carries the point in both widget and screen coordinates; mapToGlobal supplies
    // the second.
    QHelpEvent event(QEvent::ToolTip, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &event);
}

QString ShownToolTip() {
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace quorx::test
