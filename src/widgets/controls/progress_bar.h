#pragma once

#include <QRect>
#include <QWidget>

namespace quorx::widgets {

// A horizontal progress bar in the classic look, painted by the widget in
// fixed colours: a thin sunken edge, a silver groove and the done part in
// navy from the left, laid out in device pixels. It shows on the window's
// silver under every style and palette. It shows no text.
//
// Made for a bar that moves while its owner blocks the event loop:
// showValue() paints each new value at once, and only the strip of the
// groove that the value changed. A style's own bar would repaint whole
// (with its gradients and smoothed outlines, ten times the cost of these
// fills), and on X11 a repaint over the bar's last picture first waits
// for the display server to have taken that picture in; strips that do
// not overlap need no such wait.
//
// Its steps are not announced to screen readers, which read its value when
// they look at it: while the loop is blocked a screen reader cannot ask
// about a step, and a hundred stale steps, delivered once the loop runs
// again, would bury what the program says after the run.
class ProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget* parent = nullptr);

    // A maximum below the minimum is raised to it. A value outside the new
    // range is dropped.
    void setRange(int minimum, int maximum);
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // As with QProgressBar: before the first value, and once a new range
    // dropped it, the bar has none and its groove is empty; value() is
    // then one below the minimum.
    int value() const { return value_; }
    // A value outside the range is ignored, as QProgressBar ignores it.
    // The change is painted with the next repaint.
    void setValue(int value);
    // setValue, and the change painted at once.
    void showValue(int value);

    QSize sizeHint() const override;

signals:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The strip of the widget (logical pixels) where the done parts of two
    // values differ, at least the pixel before their boundary.
    QRect changedStrip(int from, int to) const;

    void dropValue();

    int minimum_ = 0;
    int maximum_ = 100;
    int value_ = -1;
};

}  // namespace quorx::widgets
