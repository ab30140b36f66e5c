/*
 * Gathers the dots of a focus rectangle's outline into one polygon and draws them in a single call
 * as one-pixel points, in black or white depending on the background's lightness.
 */
#include "widgets/dotted_focus_rect.h"

#include <QColor>
#include <QPainter>
#include <QPolygon>
#include <QRect>

namespace quorx::widgets {

namespace {

// Alternates like a checkerboard by offset from the rectangle's top-left corner, so that corner is
// always a dot.
bool IsDot(int x, int y) {
    return (x + y) % 2 == 0;
}

}  // namespace

void PaintDottedFocusRect(QPainter& painter, const QRect& rect, const QColor& background) {
    if (rect.isEmpty()) {
        return;
    }
    QPolygon dots;
    for (int x = rect.left(); x <= rect.right(); ++x) {
        if (IsDot(x - rect.left(), 0)) {
            dots << QPoint(x, rect.top());
        }
        if (IsDot(x - rect.left(), rect.height() - 1)) {
            dots << QPoint(x, rect.bottom());
        }
    }
    // The sides skip the top and bottom rows, which the loop above has drawn. A rectangle two
    // pixels high leaves this loop empty.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        if (IsDot(0, y - rect.top())) {
            dots << QPoint(rect.left(), y);
        }
        if (IsDot(rect.width() - 1, y - rect.top())) {
            dots << QPoint(rect.right(), y);
        }
    }
    // Lightness runs from 0 to 255, so 128 splits it in half: silver (lightness 192) gets black
    // dots.
    const bool lightBackground = background.lightness() >= 128;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A width of 0 makes a cosmetic pen, so each point is one device pixel whatever the painter's
    // scale.
    painter.setPen(QPen(lightBackground ? Qt::black : Qt::white, 0));
    painter.drawPoints(dots);
    painter.restore();
}

}  // namespace quorx::widgets
