/*
 * Lets tests step a QTimer by hand: stretch its interval so it won't fire on its own, then deliver
 * its timer event directly.
 */
#include "support/timer_ticks.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <chrono>

namespace quorx::test {

void HoldStill(QTimer* timer) {
    timer->setInterval(std::chrono::hours(1));
}

void Tick(QTimer* timer) {
    QVERIFY(timer->isActive());
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

}  // namespace quorx::test
