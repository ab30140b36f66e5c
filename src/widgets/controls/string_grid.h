#pragma once

#include <QColor>
#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

#include "widgets/controls/wheel_notches.h"
#include "widgets/paint/classic_colours.h"

class QPainter;

namespace quorx::widgets {

class DevicePixels;

// A fixed-size grid of texts with a current cell, painted by the widget
// itself. Every cell is followed by a 1-pixel grid line to its right and
// below it, and a 2-pixel sunken frame surrounds the whole. At any scale
// all lines come out equally wide and the cells of one size within a
// device pixel. The owner can paint over each cell through drawCell() and
// learns of every user choice of a cell through clicked().
//
// A user choice is: a left click (reported at the release, after the current
// cell has followed the held button), a navigation key or a wheel notch that
// moves the current cell. Program calls never report anything.
//
// Screen readers learn of the current cell and of changed cells through
// Qt's accessibility events, each cell a child of the grid's interface.
class StringGrid : public QWidget {
    Q_OBJECT

public:
    // The width of the line after each cell, in logical pixels.
    static constexpr int kLineWidth = 1;

    // Both counts are at least 1, so that there always is a current cell.
    StringGrid(int columnCount, int rowCount, QWidget* parent = nullptr);

    int columnCount() const { return columnCount_; }
    int rowCount() const { return rowCount_; }

    int columnWidth(int column) const;
    void setColumnWidth(int column, int width);
    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int height);

    // Out-of-range coordinates read as an empty text and are not written.
    // Every write repaints its cell, whether or not the text changed.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);

    void setCellColor(const QColor& color);
    void setLineColor(const QColor& color);
    void setTextColor(const QColor& color);

    // The current cell starts at column 0, row 0; only the user moves it.
    int currentColumn() const { return current_.column; }
    int currentRow() const { return current_.row; }

    // First visible column and row.
    int leftColumn() const { return firstVisible_.column; }
    int topRow() const { return firstVisible_.row; }

    // The area inside the frame, where the cells show.
    QRect clientRect() const;
    // The cell's rectangle in widget coordinates, without its grid line.
    // Cells scrolled out of view lie outside the client area.
    QRect cellRect(int column, int row) const;

    // The cell's place among the grid's accessible children, row by row;
    // -1 for coordinates outside the grid.
    int cellIndex(int column, int row) const;
    // Tells screen readers that a cell reads differently now: its text
    // changed, or what its owner says of it. Costs nothing while none
    // listens.
    void announceCellChanged(int column, int row);
    // True from the moment the grid takes the keyboard focus until the user
    // first chooses a cell or the focus leaves: what a screen reader says
    // of the current cell then is the first it hears of the grid.
    bool isFocusEntry() const { return focusEntry_; }

    // A display-only grid cannot be chosen with the mouse: a left press shows
    // the "not allowed" cursor until the release and changes nothing. The
    // keyboard still reaches it with Tab.
    bool isDisplayOnly() const { return displayOnly_; }
    void setDisplayOnly(bool displayOnly);

    QSize sizeHint() const override;

signals:
    void clicked();
    // Emitted while painting each visible cell, after the default fill and
    // text. The painter is clipped to the cell, its pen holds the cell's text
    // colour, its brush the fill colour and its font the grid's font. `rect`
    // is the cell in the painter's coordinates; at a fractional scale, where
    // the cell is laid out on the device raster, it may reach a little past
    // the cell's last device pixel, which the clip cuts off.
    void drawCell(QPainter* painter, int column, int row, const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Cell {
        int column = 0;
        int row = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    // What the held left button is doing.
    enum class LeftButtonMode { Idle, Selecting, Refusing };

    int columnOffset(int column) const;  // client x of the column's left edge
    int rowOffset(int row) const;        // client y of the row's top edge
    std::optional<Cell> cellAt(QPoint position) const;
    int fullyVisibleRows() const;
    Cell clamped(Cell cell) const;
    std::optional<Cell> keyTarget(const QKeyEvent& event) const;

    // Moves the current cell and scrolls; true when it changed.
    bool moveCurrent(Cell target);
    void scrollToCurrent();
    void rescrollFromHome();
    void updateCell(Cell cell);
    // A user choice of the current cell: clicked(), then the cell announced.
    void reportChoice();
    // The current cell moved, or the grid took the focus: the cell is
    // focused (while the grid has the focus) and selected.
    void announceCurrentCell();

    // Cells and lines are painted on the device raster.
    void paintCell(QPainter& painter, const DevicePixels& device, Cell cell,
                   const QRect& deviceRect, const QRect& deviceClient);
    void paintGridLines(QPainter& painter, const DevicePixels& device,
                        const QRect& deviceCell) const;

    void stepTowardPointer();
    // Ends a left-button gesture whose release can no longer reach the grid.
    void abandonLeftButton();
    void beginRefusedDrag();
    void endRefusedDrag();

    int columnCount_;
    int rowCount_;
    std::vector<int> columnWidths_;
    int rowHeight_ = 24;
    std::vector<QString> texts_;

    QColor cellColor_ = classic::kSilver;
    QColor lineColor_ = classic::kGray;
    QColor textColor_ = classic::kBlack;

    Cell current_;
    Cell firstVisible_;
    bool displayOnly_ = false;
    bool focusEntry_ = false;

    LeftButtonMode leftButtonMode_ = LeftButtonMode::Idle;
    QTimer autoScrollTimer_;
    QPoint lastPointer_;
    WheelNotches wheelNotches_;
    bool hadOwnCursor_ = false;
    QCursor cursorBeforeRefusal_;
};

}  // namespace quorx::widgets
