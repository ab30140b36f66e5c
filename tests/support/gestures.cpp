#include "support/gestures.h"

#include <QTest>
#include <QWidget>

namespace quorx::test {

void DoubleClick(QWidget* widget, Qt::MouseButton button, QPoint position) {
    QTest::mousePress(widget, button, {}, position);
    QTest::mouseRelease(widget, button, {}, position);
    QTest::mouseDClick(widget, button, {}, position);
    QTest::mouseRelease(widget, button, {}, position);
}

}  // namespace quorx::test
