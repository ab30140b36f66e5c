#include "widgets/controls/string_grid.h"

#include <QAccessible>
#include <algorithm>
#include <cstddef>
#include <numeric>

#include "widgets/paint/sunken_frame.h"

// The grid's model and geometry: its texts and colours, where each cell
// lies, the current cell and the scrolling that keeps it in view, and what
// the grid tells screen readers. Painting, the pointer and the keys each
// have a file of their own.
namespace quorx::widgets {

namespace {

constexpr int kDefaultColumnWidth = 64;
constexpr int kAutoScrollIntervalMs = 60;

std::size_t Index(int value) {
    return static_cast<std::size_t>(value);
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
        announceCellChanged(column, row);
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
    const int cellsWidth =
        std::accumulate(columnWidths_.begin(), columnWidths_.end(), 0) + columnCount_ * kLineWidth;
    const int cellsHeight = rowCount_ * (rowHeight_ + kLineWidth);
    return {cellsWidth + 2 * kSunkenFrameWidth, cellsHeight + 2 * kSunkenFrameWidth};
}

QRect StringGrid::clientRect() const {
    return rect().adjusted(kSunkenFrameWidth, kSunkenFrameWidth, -kSunkenFrameWidth,
                           -kSunkenFrameWidth);
}

int StringGrid::columnOffset(int column) const {
    int offset = 0;
    for (int c = firstVisible_.column; c < column; ++c) {
        offset += columnWidths_[Index(c)] + kLineWidth;
    }
    for (int c = column; c < firstVisible_.column; ++c) {
        offset -= columnWidths_[Index(c)] + kLineWidth;
    }
    return offset;
}

int StringGrid::rowOffset(int row) const {
    return (row - firstVisible_.row) * (rowHeight_ + kLineWidth);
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
        const int right = left + columnWidths_[Index(c)] + kLineWidth;
        if (x < right) {
            column = c;
            break;
        }
        left = right;
    }
    const int rowPitch = rowHeight_ + kLineWidth;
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
    focusEntry_ = false;
    emit clicked();
    // Read after the owner's handler, so that the cell says what the choice did.
    announceCurrentCell();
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

int StringGrid::cellIndex(int column, int row) const {
    if (column < 0 || column >= columnCount_ || row < 0 || row >= rowCount_) {
        return -1;
    }
    return row * columnCount_ + column;
}

void StringGrid::announceCellChanged(int column, int row) {
    if (!QAccessible::isActive() || cellIndex(column, row) < 0) {
        return;
    }
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    changed.setChild(cellIndex(column, row));
    QAccessible::updateAccessibility(&changed);
}

void StringGrid::announceCurrentCell() {
    if (!QAccessible::isActive()) {
        return;
    }
    const int index = cellIndex(current_.column, current_.row);
    // A screen reader may hold the cell's name and description from an
    // earlier visit: tell it they may have changed before it reads them.
    for (const QAccessible::Event type :
         {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent changed(this, type);
        changed.setChild(index);
        QAccessible::updateAccessibility(&changed);
    }
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(index);
    QAccessible::updateAccessibility(&selection);
}

}  // namespace quorx::widgets
