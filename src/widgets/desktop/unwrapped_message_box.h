#pragma once

#include <QMessageBox>

class QLabel;

namespace quorx::widgets {

// A message box that shows each line of its text on one line. QMessageBox
// wraps a text wider than half the screen or 500 pixels, whichever is
// less, which the wider fonts of some desktops reach with a sentence of
// seventy letters; this one unwraps it again wherever the box still fits
// on the screen, and sizes itself to the text.
class UnwrappedMessageBox : public QMessageBox {
    Q_OBJECT

public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* textLabel() const;
    void unwrap();
};

}  // namespace quorx::widgets
