#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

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

// The edges of pitches (a cell and the line after it) on the device
// raster, from the client area's corner. The frame's whole pixels may leave
// the client a pixel or two more or less than the ratio gives it; where at a
// ratio of one the last pitch shown ends with the client area, or its cell
// does and its line lies past, it ends with it here too. Otherwise a line
// past the end would show as a sliver, or a strip of fill stay under the
// last line.
std::vector<int> DeviceEdges(const DevicePixels& device, const std::vector<int>& logical,
                             int logicalEnd, int deviceEnd) {
    const int last = logical.back();
    if (last == logicalEnd) {
        return device.laidOut(logical, deviceEnd);
    }
    if (last - StringGrid::kLineWidth == logicalEnd) {
        return device.laidOut(logical, deviceEnd + device.lineWidth());
    }
    return device.laidOut(logical, std::nullopt);
}

// The pitches that show, from `first` on, their logical edges from 0.
template <typename Pitch>
std::vector<int> LogicalEdges(int first, int count, int logicalEnd, Pitch pitch) {
    std::vector<int> edges{0};
    for (int i = first; i < count && edges.back() < logicalEnd; ++i) {
        edges.push_back(edges.back() + pitch(i));
    }
    return edges;
}

}  // namespace

void StringGrid::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const DevicePixels device(painter);
    const QRect outer = device.map(rect());
    const int frame = SunkenFrameDeviceWidth(device.ratio());
    const QRect client = outer.adjusted(frame, frame, -frame, -frame);
    const QSize logicalClient = clientRect().size();
    const std::vector<int> logicalColumns =
        LogicalEdges(firstVisible_.column, columnCount_, logicalClient.width(),
                     [this](int column) { return columnWidth(column) + kLineWidth; });
    const std::vector<int> logicalRows =
        LogicalEdges(firstVisible_.row, rowCount_, logicalClient.height(),
                     [this](int /*row*/) { return rowHeight_ + kLineWidth; });
    const std::vector<int> columns =
        DeviceEdges(device, logicalColumns, logicalClient.width(), client.width());
    const std::vector<int> rows =
        DeviceEdges(device, logicalRows, logicalClient.height(), client.height());
    const int line = device.lineWidth();
    painter.save();
    device.paintInDevicePixels(painter);
    painter.setClipRect(client);
    painter.fillRect(client, cellColor_);
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            // Each cell up to the line after it: every line as wide as
            // every other, the cells a pixel apart at most, where logical
            // pixels would fall between device pixels.
            const QRect cell(client.left() + columns[column], client.top() + rows[row],
                             std::max(0, columns[column + 1] - line - columns[column]),
                             std::max(0, rows[row + 1] - line - rows[row]));
            const Cell at{firstVisible_.column + static_cast<int>(column),
                          firstVisible_.row + static_cast<int>(row)};
            paintCell(painter, device, at, cell, client);
            paintGridLines(painter, device, cell);
        }
    }
    painter.restore();
    PaintSunkenFrame(painter, device, outer);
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
