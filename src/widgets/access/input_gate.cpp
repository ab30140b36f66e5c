#include "widgets/access/input_gate.h"

#include <QCoreApplication>
#include <QEvent>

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
    // The bridge posts each call to the thread of the GUI as a call of a
    // method: posted before now, it runs here, against the gate still
    // closed. Only those: a paint posted would come twice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    Open() = true;
}

bool ScreenReaderInputGate::isOpen() {
    return Open();
}

}  // namespace quorx::widgets
