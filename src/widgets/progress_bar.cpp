/*
 * Remembers the value at each paint, so showValue repaints at once only when what is painted lags
 * behind.
 */
#include "widgets/progress_bar.h"

namespace quorx::widgets {

void ProgressBar::showValue(int value) {
    setValue(value);
    if (paintedValue_ != this->value()) {
        repaint();
    }
}

void ProgressBar::paintEvent(QPaintEvent* event) {
    paintedValue_ = value();
    QProgressBar::paintEvent(event);
}

}  // namespace quorx::widgets
