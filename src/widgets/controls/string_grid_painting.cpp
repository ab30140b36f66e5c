#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>

#include "widgets/controls/string_grid.h"
#include "widgets/paint/device_pixels.h"
#include "widgets/paint/dotted_focus_rect.h"
#include "widgets/paint/sunken_frame.h"

// How the grid paints itself: on the device raster, cell by cell, with the
// owner's drawCell() over each, the grid lines after each cell and the
// frame around them all.
namespace quorx::widgets {

namespace {

constexpr int kTextInset = 2;

// The whole logical pixels that cover `device` pixels.
int CeilDiv(int device, qreal ratio) {
    return static_cast<int>(std::ceil(device / ratio - 1e-6));
}

}  // namespace

void StringGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const DevicePixels device(painter);
    const QRect outer = device.map(rect());
    const int frame = SunkenFrameDeviceWidth(device.ratio());
    const QRect client = outer.adjusted(frame, frame, -frame, -frame);
    const QRect logicalClient = clientRect();
    painter.save();
    device.paintInDevicePixels(painter);
    painter.setClipRect(client);
    painter.fillRect(client, cellColor_);
    for (int row = firstVisible_.row; row < rowCount_ && rowOffset(row) < logicalClient.height();
         ++row) {
        for (int column = firstVisible_.column;
             column < columnCount_ && columnOffset(column) < logicalClient.width(); ++column) {
            const QRect cell = deviceCellRect(device, client.topLeft(), {column, row});
            paintCell(painter, device, {column, row}, cell, client);
            paintGridLines(painter, device, cell);
        }
    }
    painter.restore();
    PaintSunkenFrame(painter, device, outer);
}

// Laid out on the device raster from the client area's corner: every line
// is as wide as every other and the cells differ by a pixel at most, where
// logical pixels would fall between device pixels.
QRect StringGrid::deviceCellRect(const DevicePixels& device, QPoint client, Cell cell) const {
    const int pitchLeft = columnOffset(cell.column);
    const int pitchTop = rowOffset(cell.row);
    const int left = client.x() + device.length(pitchLeft);
    const int top = client.y() + device.length(pitchTop);
    const int line = device.lineWidth();
    const int right = client.x() + device.length(pitchLeft + columnWidth(cell.column) + kLineWidth);
    const int bottom = client.y() + device.length(pitchTop + rowHeight_ + kLineWidth);
    return {left, top, std::max(0, right - line - left), std::max(0, bottom - line - top)};
}

void StringGrid::paintCell(QPainter& painter, const DevicePixels& device, Cell cell,
                           const QRect& deviceRect, const QRect& deviceClient) {
    const bool isCurrent = cell == current_;
    const bool focused = hasFocus();
    // Without the focus the current cell shows as a selection; with it, the
    // dotted focus rectangle marks it instead.
    const bool highlighted = isCurrent && !focused;
    const QColor fill = highlighted ? palette().color(QPalette::Highlight) : cellColor_;
    const QColor text = highlighted ? palette().color(QPalette::HighlightedText) : textColor_;
    const QRect deviceCell = deviceRect.intersected(deviceClient);

    painter.save();
    painter.setClipRect(deviceCell);
    painter.fillRect(deviceCell, fill);
    // The cell in logical pixels again, its corner on its first device
    // pixel, and large enough to cover its last one.
    const QRect logical = cellRect(cell.column, cell.row);
    device.paintLogicalAt(painter, logical.topLeft(), deviceRect.topLeft());
    const QRect rect(
        logical.topLeft(),
        QSize(std::max(logical.width(), CeilDiv(deviceRect.width(), device.ratio())),
              std::max(logical.height(), CeilDiv(deviceRect.height(), device.ratio()))));
    painter.setFont(font());
    painter.setPen(text);
    painter.setBrush(fill);
    painter.drawText(rect.adjusted(kTextInset, kTextInset, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     this->cell(cell.column, cell.row));
    emit drawCell(&painter, cell.column, cell.row, rect);
    painter.restore();

    if (isCurrent && focused) {
        painter.save();
        painter.setClipRect(deviceCell);
        PaintDottedFocusRect(painter, device, deviceRect, fill);
        painter.restore();
    }
}

void StringGrid::paintGridLines(QPainter& painter, const DevicePixels& device,
                                const QRect& deviceCell) const {
    const int line = device.lineWidth();
    painter.fillRect(
        QRect(deviceCell.right() + 1, deviceCell.top(), line, deviceCell.height() + line),
        lineColor_);
    painter.fillRect(QRect(deviceCell.left(), deviceCell.bottom() + 1, deviceCell.width(), line),
                     lineColor_);
}

}  // namespace quorx::widgets
