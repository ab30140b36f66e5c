#include "widgets/controls/progress_bar.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "widgets/paint/classic_colours.h"
#include "widgets/paint/device_pixels.h"

namespace quorx::widgets {

namespace {

constexpr QColor kShadow = classic::kGray;
constexpr QColor kLight = classic::kWhite;
constexpr QColor kGroove = classic::kSilver;
constexpr QColor kDone = classic::kNavy;

constexpr int kHintedWidth = 160;
constexpr int kHintedHeight = 17;

bool IsWhole(qreal ratio) {
    return ratio == std::floor(ratio);
}

// How much of a groove `grooveWidth` device pixels wide is done at `value`.
// On a whole scale factor the boundary falls between logical pixels, as at
// scale 1: a repaint of logical pixels then covers just the strip that
// changed, and the strips of rising values do not overlap.
int DoneWidth(int value, int minimum, int maximum, int grooveWidth, qreal ratio) {
    const int step = IsWhole(ratio) ? static_cast<int>(ratio) : 1;
    const int steps = grooveWidth / step;
    // In 64 bits: the span times the width would overflow an int.
    const std::int64_t span = std::int64_t{maximum} - minimum;
    if (span <= 0 || steps <= 0) {
        return 0;
    }
    const std::int64_t done = std::clamp<std::int64_t>(std::int64_t{value} - minimum, 0, span);
    return step * static_cast<int>((done * steps + span / 2) / span);
}

}  // namespace

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted here: the window behind needs no repaint first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ProgressBar::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    if (value_ < minimum_ || value_ > maximum_) {
        dropValue();
    }
    update();
}

void ProgressBar::dropValue() {
    value_ = minimum_ > INT_MIN ? minimum_ - 1 : INT_MIN;
}

void ProgressBar::setValue(int value) {
    if (value == value_ || value < minimum_ || value > maximum_) {
        return;
    }
    const QRect strip = changedStrip(value_, value);
    value_ = value;
    update(strip);
    emit valueChanged(value_);
}

void ProgressBar::showValue(int value) {
    const int before = value_;
    setValue(value);
    if (value_ != before) {
        repaint(changedStrip(before, value_));
    }
}

// Shown while its owner blocks the event loop, the bar would wait for a
// paint that comes only once the loop runs again: a window's paint around
// it reaches the screen in parts, and the strips of each new value leave
// the rest of the bar as the window showed it before.
void ProgressBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    repaint();
}

QSize ProgressBar::sizeHint() const {
    return {kHintedWidth, kHintedHeight};
}

QRect ProgressBar::changedStrip(int from, int to) const {
    const qreal ratio = devicePixelRatioF();
    const int edge = DevicePixels::lineWidthAt(ratio);
    const int groove = static_cast<int>(std::lround(width() * ratio)) - 2 * edge;
    const int a = DoneWidth(from, minimum_, maximum_, groove, ratio);
    const int b = DoneWidth(to, minimum_, maximum_, groove, ratio);
    // A change too small to move a pixel still paints the last pixel before
    // the boundary, so that every change of value is painted, and the strip
    // of the next change, which starts at the boundary, overlaps it not.
    const int high = std::max(a, b);
    const int low = a == b ? high - 1 : std::min(a, b);
    // Where logical pixels fall between device pixels, the widget's own
    // rounding of its place may shift the strip by a pixel: one more on
    // either side covers it.
    const qreal slack = IsWhole(ratio) ? 0 : 1;
    const auto left = static_cast<int>(std::floor((edge + low - slack) / ratio));
    const auto right = static_cast<int>(std::ceil((edge + high + slack) / ratio));
    return QRect(left, 0, right - left, height()).intersected(rect());
}

void ProgressBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const DevicePixels device(painter);
    const QRect outer = device.map(QRectF(rect()));
    const int edge = device.lineWidth();
    device.paintInDevicePixels(painter);
    // The light lines own the bottom-left and top-right corners, as on
    // the other sunken frames.
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width() - edge, edge), kShadow);
    painter.fillRect(QRect(outer.left(), outer.top(), edge, outer.height() - edge), kShadow);
    painter.fillRect(QRect(outer.left(), outer.bottom() - edge + 1, outer.width(), edge), kLight);
    painter.fillRect(QRect(outer.right() - edge + 1, outer.top(), edge, outer.height()), kLight);

    const QRect groove = outer.adjusted(edge, edge, -edge, -edge);
    const int done = DoneWidth(value_, minimum_, maximum_, groove.width(), device.ratio());
    painter.fillRect(QRect(groove.left(), groove.top(), done, groove.height()), kDone);
    painter.fillRect(
        QRect(groove.left() + done, groove.top(), groove.width() - done, groove.height()), kGroove);
}

}  // namespace quorx::widgets
