/*
 * Paints the keyboard focus marker as a checkerboard of square dots along the border of a
 * device-pixel rectangle, each dot one line width of the raster. The painter is switched to device
 * pixels between save() and restore(), so the caller's transform comes back unchanged. The top and
 * bottom rows run over every column, and the left and right columns over the rows between them, so
 * each corner dot is painted once.
 */
#include "widgets/paint/dotted_focus_rect.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <algorithm>

#include "widgets/paint/device_pixels.h"

namespace quorx::widgets {

namespace {

bool IsDot(int column, int row) {
    return (column + row) % 2 == 0;
}

}  // namespace

void PaintDottedFocusRect(QPainter& painter, const DevicePixels& device, const QRect& rect,
                          const QColor& background) {
    if (rect.isEmpty()) {
        return;
    }
    // A rectangle narrower or shorter than a line still gets dots that fit inside it.
    const int dot = std::min({device.lineWidth(), rect.width(), rect.height()});
    // The rectangle as a board of dots; where its size is no whole number
    // of dots, the last column and row sit flush with its right and bottom
    // edges.
    const int columns = (rect.width() + dot - 1) / dot;
    const int rows = (rect.height() + dot - 1) / dot;
    const auto x = [&](int column) {
        // Example: width 7 and dot 2 give 4 columns; x(3) is min(left + 6, left + 5), so the last
        // dot overlaps the one before by a pixel and ends on the right edge.
        return std::min(rect.left() + column * dot, rect.right() - dot + 1);
    };
    const auto y = [&](int row) {
        return std::min(rect.top() + row * dot, rect.bottom() - dot + 1);
    };

    // lightness() runs from 0 to 255, so 128 splits it at the middle.
    const bool lightBackground = background.lightness() >= 128;
    const QColor colour = lightBackground ? Qt::black : Qt::white;
    painter.save();
    device.paintInDevicePixels(painter);
    for (int column = 0; column < columns; ++column) {
        if (IsDot(column, 0)) {
            painter.fillRect(QRect(x(column), rect.top(), dot, dot), colour);
        }
        // A one-row rectangle would otherwise paint its only row twice.
        if (rows > 1 && IsDot(column, rows - 1)) {
            painter.fillRect(QRect(x(column), y(rows - 1), dot, dot), colour);
        }
    }
    for (int row = 1; row + 1 < rows; ++row) {
        if (IsDot(0, row)) {
            painter.fillRect(QRect(rect.left(), y(row), dot, dot), colour);
        }
        // A one-column rectangle would otherwise paint its only column twice.
        if (columns > 1 && IsDot(columns - 1, row)) {
            painter.fillRect(QRect(x(columns - 1), y(row), dot, dot), colour);
        }
    }
    painter.restore();
}

}  // namespace quorx::widgets
