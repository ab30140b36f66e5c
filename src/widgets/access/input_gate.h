#pragma once

namespace quorx::widgets {

// What a screen reader asks of the controls while a run blocks the event
// loop: Qt's bridge takes its calls on a thread of its own and queues them
// for the window, which runs them once the loop runs again, as it would
// the user's clicks and keys of that time if they were not dropped. A
// press of "Start" queued so would start a whole second series. The window
// closes this gate when the run begins and opens it once the calls queued
// during the run have been delivered; every action and every value a
// screen reader sets on a control asks it first, and while it is closed
// does nothing. Reading goes on, the gate closed or not.
class ScreenReaderInputGate {
public:
    // From now on, a screen reader's actions and values are refused.
    static void close();
    // Delivers the calls queued so far, refused, and lets later ones in.
    static void openAfterQueuedCalls();
    static bool isOpen();
};

}  // namespace quorx::widgets
