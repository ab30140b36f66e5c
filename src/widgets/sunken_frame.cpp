/*
 * Draws the two-pixel sunken frame as two nested rings of one-pixel lines. Each ring is shadowed
 * on the top and left and lit on the bottom and right.
 */
#include "widgets/sunken_frame.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace quorx::widgets {

namespace {

const QColor kOuterShadow{128, 128, 128};
const QColor kInnerShadow{64, 64, 64};
const QColor kOuterLight{255, 255, 255};
const QColor kInnerLight{212, 208, 200};

}  // namespace

void PaintSunkenFrame(QPainter& painter, const QRect& outer) {
    // A rectangle too small for both rings on each side draws nothing; for example, a 3-pixel-wide
    // one is skipped.
    if (outer.width() < 2 * kSunkenFrameWidth || outer.height() < 2 * kSunkenFrameWidth) {
        return;
    }
    const int left = outer.left();
    const int top = outer.top();
    const int right = outer.right();
    // right() and bottom() are the last pixels inside the rectangle, e.g. left + width - 1.
    const int bottom = outer.bottom();
    const int width = outer.width();
    const int height = outer.height();

    // The light lines own the bottom-left and top-right corner pixels, as
    // light falling from the top left would leave them.
    painter.fillRect(QRect(left, top, width - 1, 1), kOuterShadow);
    // Shadow lines stop one pixel short, so the light lines drawn after them take those corner
    // pixels.
    painter.fillRect(QRect(left, top, 1, height - 1), kOuterShadow);
    painter.fillRect(QRect(left, bottom, width, 1), kOuterLight);
    painter.fillRect(QRect(right, top, 1, height), kOuterLight);

    // The inner ring is inset one pixel on every side, and its shadow lines again stop short of
    // its light lines.
    painter.fillRect(QRect(left + 1, top + 1, width - 3, 1), kInnerShadow);
    painter.fillRect(QRect(left + 1, top + 1, 1, height - 3), kInnerShadow);
    painter.fillRect(QRect(left + 1, bottom - 1, width - 2, 1), kInnerLight);
    painter.fillRect(QRect(right - 1, top + 1, 1, height - 2), kInnerLight);
}

}  // namespace quorx::widgets
