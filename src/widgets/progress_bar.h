#pragma once

#include <QProgressBar>
#include <climits>

namespace quorx::widgets {

// A progress bar that shows each value it is given as it comes. The plain
// QProgressBar repaints only when its style's chunk grows, so a bar of a few
// hundred pixels moves in jumps of several positions; this one paints every
// change of value, and nothing when the value stays.
class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;

    // setValue, then painted at once if setValue itself did not paint it.
    void showValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int paintedValue_ = INT_MIN;
};

}  // namespace quorx::widgets
