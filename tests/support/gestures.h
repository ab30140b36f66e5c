#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace quorx::test {

// What the window system delivers for a double click: press, release,
// double-click press, release. QTest::mouseDClick on a widget sends the
// double-click press alone, without the click before it.
void DoubleClick(QWidget* widget, Qt::MouseButton button, QPoint position);

// What the application sends when the pointer rests on a widget.
void Hover(QWidget* widget, QPoint position);

// The text of the tooltip on screen, empty while none shows.
QString ShownToolTip();

}  // namespace quorx::test
