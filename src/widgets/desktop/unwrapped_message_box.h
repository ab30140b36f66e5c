#pragma once

#include <QMargins>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>

class QLabel;
class QScreen;

namespace quorx::widgets {

// A message box that shows each line of its text on one line where its
// screen has room for it, and otherwise wraps it at word boundaries in a
// box as wide as the screen allows and as high as the lines need: never a
// line cut. QMessageBox wraps a text wider than half the screen or 500
// pixels, whichever is less, which the wider fonts of some desktops reach
// with a sentence of seventy letters, and on a screen narrower than a line
// it cuts the wrapped text off. The box fits itself anew when its screen's
// area changes, and once the window manager has framed it, by its frame.
class UnwrappedMessageBox : public QMessageBox {
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

    // Fitted for the screen that holds `owner`, the one the box is centred
    // on (KeepCentredOnScreen), rather than for the screen it stands on:
    // placed on its way by a window manager, a box may stand on another
    // monitor for a moment, and fitted for that one it would change its
    // size twice on the way.
    void fitForScreenOf(const QWidget* owner);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* textLabel() const;
    // The screen it is fitted for.
    QScreen* fitScreen() const;
    // The frame's width on each side: the box's own once the window
    // manager has framed it, else that of another framed window of the
    // program, which the same window manager frames alike.
    QMargins frameMargins() const;
    // How wide the box may be on `screen`, frame aside.
    int room(const QScreen& screen) const;
    void watchScreenArea();
    void fit();

    QPointer<const QWidget> owner_;
    QMargins fittedFor_;
    QMetaObject::Connection screenArea_;
    bool followsItsScreen_ = false;
};

}  // namespace quorx::widgets
