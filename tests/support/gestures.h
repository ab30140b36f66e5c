#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace quorx::test {

// What the window system delivers for a double click: press, release,
// double-click press, release. QTest::mouseDClick on a widget sends the
// double-click press alone, without the click before it.
void DoubleClick(QWidget* widget, Qt::MouseButton button, QPoint position);

}  // namespace quorx::test
