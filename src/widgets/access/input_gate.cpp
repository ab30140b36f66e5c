#include "widgets/access/input_gate.h"

#include <QCoreApplication>

namespace quorx::widgets {

namespace {

bool& Open() {
    static bool open = true;
    return open;
}

}  // namespace

void ScreenReaderInputGate::close() {
    Open() = false;
}

void ScreenReaderInputGate::openAfterQueuedCalls() {
    // The bridge posts each call to the thread of the GUI: posted before
    // now, it runs here, against the gate still closed.
    QCoreApplication::sendPostedEvents();
    Open() = true;
}

bool ScreenReaderInputGate::isOpen() {
    return Open();
}

}  // namespace quorx::widgets
