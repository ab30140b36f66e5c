#pragma once

#include <QObject>

class QWidget;

namespace quorx::widgets {

// Gives the wheel input over a window to the control that has the keyboard
// focus there. The window system sends a notch to the widget under the
// pointer; a window whose wheel acts on its focused control must hand it
// on, and a focused control with no use for the wheel ignores it. Input that
// already lands on the focused control (or inside it) goes its own way, and
// so do wheel events the program sends itself, which mean their receiver.
class FocusWheelRouter : public QObject {
    Q_OBJECT

public:
    // Watches the application's events for `window`; a child of it.
    explicit FocusWheelRouter(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool forwarding_ = false;
};

}  // namespace quorx::widgets
