#pragma once

class QTimer;

namespace quorx::test {

// Effect: keeps an active timer from ticking by itself, so that only Tick()
// moves it on: a test of what each tick does then holds however busy the
// machine is.
void HoldStill(QTimer* timer);

// Precondition: the timer is active.
// Effect: one tick of the timer, as its own timer event delivers it.
void Tick(QTimer* timer);

}  // namespace quorx::test
