#include "widgets/string_grid.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

#include "widgets/accessible_events.h"
#include "widgets/device_pixels.h"
#include "widgets/dotted_focus_rect.h"
#include "widgets/sunken_frame.h"

namespace quorx::widgets {

namespace {

constexpr int kDefaultColumnWidth = 64;
constexpr int kGridLineWidth = 1;
constexpr int kTextInset = 2;
constexpr int kAutoScrollIntervalMs = 60;

std::size_t Index(int value) {
    return static_cast<std::size_t>(value);
}

// The whole logical pixels that cover `device` pixels.
int CeilDiv(int device, qreal ratio) {
    return static_cast<int>(std::ceil(device / ratio - 1e-6));
}

// Direction (-1, 0, +1) from the range [low, high] toward `value`.
int StepToward(int value, int low, int high) {
    if (value < low) {
        return -1;
    }
    if (value > high) {
        return 1;
    }
    return 0;
}

}  // namespace

StringGrid::StringGrid(int columnCount, int rowCount, QWidget* parent)
    : QWidget(parent),
      columnCount_(std::max(1, columnCount)),
      rowCount_(std::max(1, rowCount)),
      columnWidths_(Index(columnCount_), kDefaultColumnWidth),
      texts_(Index(columnCount_) * Index(rowCount_)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A child by name, so that a test can read its rate and make its ticks.
    autoScrollTimer_.setParent(this);
    autoScrollTimer_.setObjectName(QStringLiteral("autoScroll"));
    autoScrollTimer_.setInterval(kAutoScrollIntervalMs);
    connect(&autoScrollTimer_, &QTimer::timeout, this, &StringGrid::stepTowardPointer);
}

int StringGrid::columnWidth(int column) const {
    if (column < 0 || column >= columnCount_) {
        return 0;
    }
    return columnWidths_[Index(column)];
}

void StringGrid::setColumnWidth(int column, int width) {
    if (column < 0 || column >= columnCount_) {
        return;
    }
    columnWidths_[Index(column)] = std::max(0, width);
    rescrollFromHome();
    updateGeometry();
    update();
}

void StringGrid::setRowHeight(int height) {
    rowHeight_ = std::max(0, height);
    rescrollFromHome();
    updateGeometry();
    update();
}

QString StringGrid::cell(int column, int row) const {
    if (column < 0 || column >= columnCount_ || row < 0 || row >= rowCount_) {
        return {};
    }
    return texts_[Index(row) * Index(columnCount_) + Index(column)];
}

void StringGrid::setCell(int column, int row, const QString& text) {
    if (column < 0 || column >= columnCount_ || row < 0 || row >= rowCount_) {
        return;
    }
    QString& stored = texts_[Index(row) * Index(columnCount_) + Index(column)];
    const bool changed = stored != text;
    stored = text;
    // Repainted even when the text is the same: an owner that paints cells
    // from other state (drawCell) relies on a write to bring them up to date.
    updateCell({column, row});
    if (changed) {
        AnnounceCellText(this, column, row);
    }
}

void StringGrid::setCellColor(const QColor& color) {
    cellColor_ = color;
    update();
}

void StringGrid::setLineColor(const QColor& color) {
    lineColor_ = color;
    update();
}

void StringGrid::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void StringGrid::setDisplayOnly(bool displayOnly) {
    abandonLeftButton();
    displayOnly_ = displayOnly;
    // Tab must still reach a display-only grid, a click must not.
    setFocusPolicy(displayOnly ? Qt::TabFocus : Qt::StrongFocus);
}

QSize StringGrid::sizeHint() const {
    const int cellsWidth = std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0) +
                           columnCount_ * kGridLineWidth;
    const int cellsHeight = rowCount_ * (rowHeight_ + kGridLineWidth);
    return {cellsWidth + 2 * kSunkenFrameWidth, cellsHeight + 2 * kSunkenFrameWidth};
}

QRect StringGrid::clientRect() const {
    return rect().adjusted(kSunkenFrameWidth, kSunkenFrameWidth, -kSunkenFrameWidth,
                           -kSunkenFrameWidth);
}

int StringGrid::columnOffset(int column) const {
    int offset = 0;
    for (int c = firstVisible_.column; c < column; ++c) {
        offset += columnWidths_[Index(c)] + kGridLineWidth;
    }
    for (int c = column; c < firstVisible_.column; ++c) {
        offset -= columnWidths_[Index(c)] + kGridLineWidth;
    }
    return offset;
}

int StringGrid::rowOffset(int row) const {
    return (row - firstVisible_.row) * (rowHeight_ + kGridLineWidth);
}

QRect StringGrid::cellRect(int column, int row) const {
    if (column < 0 || column >= columnCount_ || row < 0 || row >= rowCount_) {
        return {};
    }
    const QPoint client = clientRect().topLeft();
    return {client.x() + columnOffset(column), client.y() + rowOffset(row),
            columnWidths_[Index(column)], rowHeight_};
}

std::optional<StringGrid::Cell> StringGrid::cellAt(QPoint position) const {
    const QRect client = clientRect();
    if (!client.contains(position)) {
        return std::nullopt;
    }
    // A point on a grid line belongs to the cell before the line.
    const int x = position.x() - client.left();
    const int y = position.y() - client.top();
    std::optional<int> column;
    for (int c = firstVisible_.column, left = 0; c < columnCount_; ++c) {
        const int right = left + columnWidths_[Index(c)] + kGridLineWidth;
        if (x < right) {
            column = c;
            break;
        }
        left = right;
    }
    const int rowPitch = rowHeight_ + kGridLineWidth;
    const int row = firstVisible_.row + y / rowPitch;
    if (!column || row >= rowCount_) {
        return std::nullopt;
    }
    return Cell{*column, row};
}

int StringGrid::fullyVisibleRows() const {
    const int clientHeight = clientRect().height();
    int rows = 0;
    for (int r = firstVisible_.row; r < rowCount_; ++r) {
        if (rowOffset(r) + rowHeight_ > clientHeight) {
            break;
        }
        ++rows;
    }
    return std::max(1, rows);
}

StringGrid::Cell StringGrid::clamped(Cell cell) const {
    return {std::clamp(cell.column, 0, columnCount_ - 1), std::clamp(cell.row, 0, rowCount_ - 1)};
}

bool StringGrid::moveCurrent(Cell target) {
    target = clamped(target);
    if (target == current_) {
        return false;
    }
    const Cell previous = current_;
    const Cell previousFirst = firstVisible_;
    current_ = target;
    scrollToCurrent();
    if (firstVisible_ == previousFirst) {
        updateCell(previous);
        updateCell(current_);
    } else {
        update();
    }
    return true;
}

void StringGrid::scrollToCurrent() {
    const QRect client = clientRect();
    if (current_.column < firstVisible_.column) {
        firstVisible_.column = current_.column;
    }
    while (current_.column != firstVisible_.column &&
           columnOffset(current_.column) + columnWidths_[Index(current_.column)] > client.width()) {
        ++firstVisible_.column;
    }
    if (current_.row < firstVisible_.row) {
        firstVisible_.row = current_.row;
    }
    while (current_.row != firstVisible_.row &&
           rowOffset(current_.row) + rowHeight_ > client.height()) {
        ++firstVisible_.row;
    }
}

// After a change of size the view is laid out as if the current cell had
// just been reached from the first cell: a grid whose geometry is set after
// its current cell still shows as much as fits.
void StringGrid::rescrollFromHome() {
    firstVisible_ = {};
    scrollToCurrent();
}

void StringGrid::reportChoice() {
    emit clicked();
    // Read after the owner's handler, so that the cell says what the choice did.
    AnnounceCurrentCell(this);
}

void StringGrid::updateCell(Cell cell) {
    // A logical pixel more on each side: on the device raster a cell may
    // reach a device pixel beyond the logical rectangle Qt repaints.
    update(cellRect(cell.column, cell.row).adjusted(-1, -1, 1, 1).intersected(rect()));
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    rescrollFromHome();
    QWidget::resizeEvent(event);
}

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
    const int right =
        client.x() + device.length(pitchLeft + columnWidths_[Index(cell.column)] + kGridLineWidth);
    const int bottom = client.y() + device.length(pitchTop + rowHeight_ + kGridLineWidth);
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

void StringGrid::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    if (displayOnly_) {
        beginRefusedDrag();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // The frame is no cell: a press there only focuses, so its release
    // cannot run the click on a cell the user never pointed at.
    const auto pressed = cellAt(event->position().toPoint());
    if (!pressed) {
        AnnounceCurrentCell(this);
        return;
    }
    leftButtonMode_ = LeftButtonMode::Selecting;
    lastPointer_ = event->position().toPoint();
    // Announced at the release, once the click has done what it does.
    moveCurrent(*pressed);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere.
        abandonLeftButton();
        return;
    }
    if (leftButtonMode_ != LeftButtonMode::Selecting) {
        return;
    }
    lastPointer_ = event->position().toPoint();
    if (clientRect().contains(lastPointer_)) {
        autoScrollTimer_.stop();
        if (const auto hovered = cellAt(lastPointer_)) {
            moveCurrent(*hovered);
        }
    } else if (!autoScrollTimer_.isActive()) {
        autoScrollTimer_.start();
    }
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const LeftButtonMode mode = leftButtonMode_;
    leftButtonMode_ = LeftButtonMode::Idle;
    autoScrollTimer_.stop();
    if (mode == LeftButtonMode::Refusing) {
        endRefusedDrag();
        return;
    }
    if (mode != LeftButtonMode::Selecting) {
        return;
    }
    if (const auto released = cellAt(event->position().toPoint())) {
        moveCurrent(*released);
    }
    reportChoice();
}

// The first press and release of a double click already made the click;
// the second press only keeps the focus here.
void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && displayOnly_) {
        beginRefusedDrag();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        autoScrollTimer_.stop();
        leftButtonMode_ = LeftButtonMode::Idle;
    }
}

void StringGrid::stepTowardPointer() {
    // A release that went elsewhere (to a window that blocked the event
    // loop, say) leaves the button up without telling the grid.
    if (!QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        abandonLeftButton();
        return;
    }
    const QRect client = clientRect();
    const Cell step{StepToward(lastPointer_.x(), client.left(), client.right()),
                    StepToward(lastPointer_.y(), client.top(), client.bottom())};
    moveCurrent({current_.column + step.column, current_.row + step.row});
}

void StringGrid::abandonLeftButton() {
    autoScrollTimer_.stop();
    if (leftButtonMode_ == LeftButtonMode::Refusing) {
        endRefusedDrag();
    }
    if (leftButtonMode_ == LeftButtonMode::Selecting) {
        // The cell the held button reached, which no click will announce.
        AnnounceCurrentCell(this);
    }
    leftButtonMode_ = LeftButtonMode::Idle;
}

void StringGrid::beginRefusedDrag() {
    if (leftButtonMode_ == LeftButtonMode::Refusing) {
        return;
    }
    leftButtonMode_ = LeftButtonMode::Refusing;
    hadOwnCursor_ = testAttribute(Qt::WA_SetCursor);
    cursorBeforeRefusal_ = cursor();
    setCursor(Qt::ForbiddenCursor);
}

void StringGrid::endRefusedDrag() {
    if (hadOwnCursor_) {
        setCursor(cursorBeforeRefusal_);
    } else {
        unsetCursor();
    }
}

std::optional<StringGrid::Cell> StringGrid::keyTarget(const QKeyEvent& event) const {
    const bool control = event.modifiers().testFlag(Qt::ControlModifier);
    const Cell last{columnCount_ - 1, rowCount_ - 1};
    switch (event.key()) {
        case Qt::Key_Left:
            return Cell{current_.column - 1, current_.row};
        case Qt::Key_Right:
            return Cell{current_.column + 1, current_.row};
        case Qt::Key_Up:
            return Cell{current_.column, current_.row - 1};
        case Qt::Key_Down:
            return Cell{current_.column, current_.row + 1};
        case Qt::Key_Home:
            return control ? Cell{0, 0} : Cell{0, current_.row};
        case Qt::Key_End:
            return control ? last : Cell{last.column, current_.row};
        case Qt::Key_PageUp:
            return Cell{current_.column, current_.row - fullyVisibleRows()};
        case Qt::Key_PageDown:
            return Cell{current_.column, current_.row + fullyVisibleRows()};
        default:
            return std::nullopt;
    }
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    const auto target =
        event->modifiers().testFlag(Qt::AltModifier) ? std::nullopt : keyTarget(*event);
    if (!target) {
        event->ignore();
        return;
    }
    event->accept();
    if (moveCurrent(*target)) {
        reportChoice();
    }
}

void StringGrid::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    event->accept();
    // A notch away from the user goes up a row, toward the user down a row.
    wheelNotches_.add(event->angleDelta().y(), [&](int direction) {
        if (moveCurrent({current_.column, current_.row + direction})) {
            reportChoice();
        }
    });
}

void StringGrid::focusInEvent(QFocusEvent* event) {
    updateCell(current_);
    QWidget::focusInEvent(event);
    // A left press that gives the focus announces its cell at the release.
    if (event->reason() != Qt::MouseFocusReason ||
        !QGuiApplication::mouseButtons().testFlag(Qt::LeftButton)) {
        AnnounceFocusEntered(this);
    }
}

// A press can only end in a click while its release can still come here:
// losing the focus, being hidden or disabled, losing the mouse grab or
// being blocked by a modal window each end the gesture on the spot, so that
// no autoscroll keeps running toward a pointer position long gone.
void StringGrid::focusOutEvent(QFocusEvent* event) {
    wheelNotches_.reset();
    abandonLeftButton();
    updateCell(current_);
    QWidget::focusOutEvent(event);
}

void StringGrid::hideEvent(QHideEvent* event) {
    abandonLeftButton();
    QWidget::hideEvent(event);
}

void StringGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        abandonLeftButton();
    }
    QWidget::changeEvent(event);
}

bool StringGrid::event(QEvent* event) {
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::WindowBlocked) {
        abandonLeftButton();
    }
    return QWidget::event(event);
}

}  // namespace quorx::widgets
