/*
 * Exercises StringGrid, a scrolling grid of text cells, through its real Qt event paths: painting
 * inspected by grabbing the widget to an image, mouse and key events from QTest, wheel events
 * built by hand, and the auto-scroll timer found by its object name. Every test builds a fresh
 * window through makeGrid, either the 7x7 board that fits without scrolling or the three-column
 * result table that must scroll, and cleanup destroys that window afterwards. A QSignalSpy on
 * clicked checks the rule most tests share: clicked fires for user actions only, once per change
 * of the current cell or once per left release on a cell, and never for program calls.
 */
#include "widgets/controls/string_grid.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "support/colours.h"
#include "support/gestures.h"
#include "support/grid_cells.h"
#include "support/pixels.h"
#include "support/test_controls.h"
#include "support/timer_ticks.h"

using quorx::widgets::StringGrid;

namespace {

using quorx::test::CountPixels;
using quorx::test::DoubleClick;
using quorx::test::kBlack;
using quorx::test::kGray;
using quorx::test::kSilver;
using quorx::test::MoveCurrentCell;

// The 7x7 board: 30-wide columns, 24-high rows in a 220x179 widget.
constexpr int kBoardColumns = 7;
constexpr int kBoardRows = 7;
constexpr int kBoardColumnWidth = 30;
constexpr int kBoardRowHeight = 24;
// The 2-pixel frame on each side leaves a 216x175 client area. Seven 25-pixel row pitches fill its
// height exactly, and column 6 ends at x 217, so every board cell is fully visible and the board
// never scrolls.
const QSize kBoardSize{220, 179};

// Each cell advances by its size plus a 1-pixel grid line after the 2-pixel frame. For example,
// (2, 3) gives x = 2 + 62 + 15 = 79 and y = 2 + 75 + 12 = 89.
QPoint BoardCellCentre(int column, int row) {
    return {2 + 31 * column + 15, 2 + 25 * row + 12};
}

// Selects which mouse sequence mouseGesturesSelectAndClickAtRelease plays for a data row.
enum class Gesture { Click, Drag, ReleaseElsewhere, DoubleClick, RightClick, MiddleClick };

using Cell = std::pair<int, int>;

// Column first and row second, matching the order of Cell and of the grid's own (column, row)
// arguments.
Cell CurrentOf(const StringGrid& grid) {
    return {grid.currentColumn(), grid.currentRow()};
}

// Puts the event at the widget's centre with only an angle delta of (0, deltaY) and no pixel
// delta, so the grid sees whole or partial wheel notches of 120 units.
QWheelEvent WheelAt(const QWidget& widget, int deltaY) {
    const QPointF position = QRectF(widget.rect()).center();
    return QWheelEvent(position, widget.mapToGlobal(position), QPoint(), QPoint(0, deltaY),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
}

// Returns whether the grid accepted the event, which the wheel tests use to tell a handled wheel
// from one left to the parent.
bool SendWheel(QWidget& widget, int deltaY) {
    QWheelEvent event = WheelAt(widget, deltaY);
    QApplication::sendEvent(&widget, &event);
    return event.isAccepted();
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry Gesture values in data rows.
Q_DECLARE_METATYPE(Gesture)

class StringGridTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void cellRectFollowsColumnWidthsAndRowHeight_data();
    void cellRectFollowsColumnWidthsAndRowHeight();
    void unfocusedGridPaintsCurrentCellHighlighted();
    void focusedGridMarksCurrentCellWithDottedRectangle();
    void textStartsTwoPixelsInsideTheCell();
    void drawCellIsEmittedOncePerVisibleCellWithPreparedPainter();
    void drawCellCoversOnlyVisibleCellsOfAScrolledGrid();

    void mouseGesturesSelectAndClickAtRelease_data();
    void mouseGesturesSelectAndClickAtRelease();
    void autoScrollWalksTowardPointerOutsideGrid_data();
    void autoScrollWalksTowardPointerOutsideGrid();
    void autoScrollStopsWhenPointerReturns();

    void keysMoveCurrentCellAndClickOnlyOnChange_data();
    void keysMoveCurrentCellAndClickOnlyOnChange();
    void pageKeysMoveByFullyVisibleRows_data();
    void pageKeysMoveByFullyVisibleRows();
    void otherKeysAreLeftToTheParent();
    void tabMovesFocusOnWithoutClick();
    void wheelNotchesMoveRows_data();
    void wheelNotchesMoveRows();
    void wheelIsIgnoredWithoutFocus();
    void wheelDoesNothingInOneRowGrid();
    void programCallsNeverClick();

    void displayOnlyPressShowsForbiddenCursorAndChangesNothing_data();
    void displayOnlyPressShowsForbiddenCursorAndChangesNothing();
    void displayOnlyGridIsReachedByTabAndMovedByKeys();

    void scrollingKeepsCurrentCellVisible_data();
    void scrollingKeepsCurrentCellVisible();
    void pointerWorksInTheScrolledView();
    void fittingGridNeverScrolls();

private:
    StringGrid* makeGrid(int columns, int rows, const std::vector<int>& widths, int rowHeight,
                         QSize size);
    StringGrid* makeBoard();
    StringGrid* makeResultTable();

    // Owns the grid and the line edit as its children; replacing or resetting it destroys both.
    std::unique_ptr<QWidget> window_;
    // Non-owning pointer to the widget after the grid in the focus chain, used to check where
    // focus goes.
    QLineEdit* next_ = nullptr;
};

// A window with the grid first and a line edit after it in the focus chain;
// the line edit starts with the focus.
StringGrid* StringGridTest::makeGrid(int columns, int rows, const std::vector<int>& widths,
                                     int rowHeight, QSize size) {
    // Assigning a new window destroys any earlier one, so each call starts from an empty widget
    // tree.
    window_ = std::make_unique<QWidget>();
    window_->resize(640, 300);
    window_->setFont(quorx::test::TestFont(15));
    auto* grid = new StringGrid(columns, rows, window_.get());
    for (int column = 0; column < columns; ++column) {
        // widths must hold at least one entry per column; indexing goes through std::size_t to
        // match the vector's index type.
        grid->setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    }
    grid->setRowHeight(rowHeight);
    grid->setGeometry(QRect(QPoint(10, 10), size));
    next_ = new QLineEdit(window_.get());
    next_->setGeometry(10, 260, 100, 24);
    // The window must be shown and active before setFocus, or the focus request would not take
    // effect and the grid-starts-unfocused checks would be meaningless.
    window_->show();
    if (!QTest::qWaitForWindowActive(window_.get())) {
        qWarning("test window did not become active");
    }
    // Gives the focus away from the grid, so each test decides for itself whether the grid gets
    // it.
    next_->setFocus(Qt::OtherFocusReason);
    return grid;
}

StringGrid* StringGridTest::makeBoard() {
    // Every board column has the same width, kBoardColumnWidth.
    return makeGrid(kBoardColumns, kBoardRows, std::vector<int>(kBoardColumns, kBoardColumnWidth),
                    kBoardRowHeight, kBoardSize);
}

// Three columns that do not all fit: the last shows 85 of its 102 pixels,
// the last row 22 of its 24.
StringGrid* StringGridTest::makeResultTable() {
    // The client area is 520x197: columns 0 and 1 take 160 + 275 = 435 pixels, leaving 85 for
    // column 2, and seven row pitches take 175, leaving 22 for row 7.
    return makeGrid(3, 8, {159, 274, 102}, 24, QSize(524, 201));
}

void StringGridTest::cleanup() {
    // QTest runs this after every test function and data row, so no widget or focus state leaks
    // into the next one.
    window_.reset();
    next_ = nullptr;
}

void StringGridTest::cellRectFollowsColumnWidthsAndRowHeight_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("first cell") << 0 << 0;
    QTest::newRow("inner cell") << 3 << 2;
    QTest::newRow("last column") << 6 << 0;
    QTest::newRow("last cell") << 6 << 6;
}

// Checks cellRect against the frame-plus-pitch layout at the first, inner, last-column and last
// cells of the board.
void StringGridTest::cellRectFollowsColumnWidthsAndRowHeight() {
    QFETCH(int, column);
    QFETCH(int, row);
    const StringGrid* grid = makeBoard();
    // For the inner row (3, 2) this expects QRect(95, 52, 30, 24).
    QCOMPARE(grid->cellRect(column, row), QRect(2 + 31 * column, 2 + 25 * row, 30, 24));
}

// Without the focus, the current cell at (0, 0) is shown with the palette's highlight colours,
// while other cells use a silver background and black text.
void StringGridTest::unfocusedGridPaintsCurrentCellHighlighted() {
    StringGrid* grid = makeBoard();
    grid->setCell(0, 0, QStringLiteral("HH"));
    grid->setCell(1, 1, QStringLiteral("HH"));
    QVERIFY(!grid->hasFocus());
    const QImage image = grid->grab().toImage();
    // A ratio of 1 keeps image pixels and widget coordinates the same, which every pixel lookup
    // below relies on.
    QCOMPARE(image.devicePixelRatio(), 1.0);

    const QColor highlight = grid->palette().color(QPalette::Highlight);
    const QColor highlightedText = grid->palette().color(QPalette::HighlightedText);
    const QRect current = grid->cellRect(0, 0);
    const QRect other = grid->cellRect(1, 1);
    // One pixel inside the bottom-right corner sits clear of the text, so it shows only the cell
    // background.
    QCOMPARE(image.pixelColor(current.bottomRight() - QPoint(1, 1)), highlight);
    QVERIFY(CountPixels(image, current, highlightedText) > 0);
    QCOMPARE(CountPixels(image, current, kSilver), 0);
    QCOMPARE(image.pixelColor(other.bottomRight() - QPoint(1, 1)), kSilver);
    QVERIFY(CountPixels(image, other, kBlack) > 0);

    // Grid lines right of and below each cell.
    QCOMPARE(image.pixelColor(other.right() + 1, other.center().y()), kGray);
    QCOMPARE(image.pixelColor(other.center().x(), other.bottom() + 1), kGray);
    // The sunken frame.
    QCOMPARE(image.pixelColor(0, 0), kGray);
    QCOMPARE(image.pixelColor(1, 1), QColor(64, 64, 64));
    QCOMPARE(image.pixelColor(kBoardSize.width() - 1, kBoardSize.height() - 1), QColor(Qt::white));
    QCOMPARE(image.pixelColor(kBoardSize.width() - 2, kBoardSize.height() - 2),
             QColor(212, 208, 200));
}

// With the focus, the current cell keeps the normal silver background and gets a dotted black
// outline instead of the highlight.
void StringGridTest::focusedGridMarksCurrentCellWithDottedRectangle() {
    StringGrid* grid = makeBoard();
    // MoveCurrentCell comes from the test support code; the grid does not have the focus yet when
    // it runs.
    MoveCurrentCell(*grid, 2, 1);
    grid->setFocus(Qt::OtherFocusReason);
    QVERIFY(grid->hasFocus());
    const QImage image = grid->grab().toImage();
    const QRect current = grid->cellRect(2, 1);

    // Corner pixels alternate black, silver, black along both the top and the left edge, which is
    // the pattern of a one-pixel dotted line.
    QCOMPARE(image.pixelColor(current.center()), kSilver);
    QCOMPARE(image.pixelColor(current.topLeft()), kBlack);
    QCOMPARE(image.pixelColor(current.topLeft() + QPoint(1, 0)), kSilver);
    QCOMPARE(image.pixelColor(current.topLeft() + QPoint(2, 0)), kBlack);
    QCOMPARE(image.pixelColor(current.topLeft() + QPoint(0, 2)), kBlack);
    QCOMPARE(image.pixelColor(current.topLeft() + QPoint(0, 1)), kSilver);
    // The right edge of a 24-pixel cell holds every other pixel in black, so 24 / 2 = 12 black
    // pixels.
    QCOMPARE(CountPixels(image, QRect(current.right(), current.top(), 1, current.height()), kBlack),
             current.height() / 2);
    // No cell is highlighted while the grid has the focus.
    QCOMPARE(CountPixels(image, image.rect(), grid->palette().color(QPalette::Highlight)), 0);
}

// Checks where the first glyph ink lands inside a cell, using red text so any non-silver pixel
// counts as ink.
void StringGridTest::textStartsTwoPixelsInsideTheCell() {
    StringGrid* grid = makeBoard();
    grid->setTextColor(Qt::red);
    grid->setCell(3, 3, QStringLiteral("H"));
    const QImage image = grid->grab().toImage();
    const QRect cell = grid->cellRect(3, 3);
    // Starting at the far right and bottom means the bounds stay there if no ink is found, which
    // fails the checks below.
    int left = cell.right();
    int top = cell.bottom();
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (image.pixelColor(x, y) != kSilver) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    }
    // The left edge may be 2 to 4 pixels inside the cell to allow for the glyph's side bearing;
    // the top gets up to 8 for the space above the glyph's ink.
    QVERIFY2(left >= cell.left() + 2 && left <= cell.left() + 4, qPrintable(QString::number(left)));
    QVERIFY2(top >= cell.top() + 2 && top <= cell.top() + 8, qPrintable(QString::number(top)));
}

// The drawCell handler is called once per visible cell, after the grid has set the pen, brush and
// clip it would use itself, and whatever the handler paints replaces the default cell painting.
void StringGridTest::drawCellIsEmittedOncePerVisibleCellWithPreparedPainter() {
    StringGrid* grid = makeBoard();
    MoveCurrentCell(*grid, 1, 0);
    struct Call {
        int count = 0;
        QRect rect;
        QColor pen;
        QColor brush;
        QRect clip;
    };
    std::map<Cell, Call> calls;
    // Using the grid as the connection context ties the connection to the grid's lifetime, which
    // ends with window_ in cleanup.
    connect(grid, &StringGrid::drawCell, grid,
            [&](QPainter* painter, int column, int row, const QRect& rect) {
                Call& call = calls[{column, row}];
                ++call.count;
                call.rect = rect;
                call.pen = painter->pen().color();
                call.brush = painter->brush().color();
                // The clip is recorded so the test can show it equals the cell rectangle, keeping
                // the handler inside its cell.
                call.clip = painter->clipBoundingRect().toAlignedRect();
                // Filling green makes the handler's painting visible in the grabbed image and
                // shows it is not painted over afterwards.
                painter->fillRect(rect, Qt::green);
            });
    const QImage image = grid->grab().toImage();

    // All 49 board cells are visible, so each one must appear in the map.
    QCOMPARE(static_cast<int>(calls.size()), kBoardColumns * kBoardRows);
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    for (const auto& [cell, call] : calls) {
        QCOMPARE(call.count, 1);
        QCOMPARE(call.rect, grid->cellRect(cell.first, cell.second));
        QCOMPARE(call.clip, call.rect);
        const bool current = cell == Cell{1, 0};
        // The unfocused current cell at (1, 0) gets the highlight pen and brush; every other cell
        // gets a black pen and a silver brush.
        QCOMPARE(call.pen, current ? grid->palette().color(QPalette::HighlightedText) : kBlack);
        QCOMPARE(call.brush, current ? highlight : kSilver);
        QCOMPARE(image.pixelColor(call.rect.center()), QColor(Qt::green));
    }
    // The handler cannot paint over the grid lines.
    const QRect first = grid->cellRect(0, 0);
    QCOMPARE(image.pixelColor(first.right() + 1, first.center().y()), kGray);

    // With the focus, the dotted rectangle still goes over the handler's painting.
    grid->setFocus(Qt::OtherFocusReason);
    const QImage focused = grid->grab().toImage();
    QCOMPARE(focused.pixelColor(grid->cellRect(1, 0).topLeft()), kBlack);
    QCOMPARE(focused.pixelColor(grid->cellRect(1, 0).topLeft() + QPoint(1, 0)), QColor(Qt::green));
}

// When the view is scrolled, cells left of leftColumn get no drawCell call, while partly visible
// cells still do.
void StringGridTest::drawCellCoversOnlyVisibleCellsOfAScrolledGrid() {
    StringGrid* grid = makeResultTable();
    MoveCurrentCell(*grid, 2, 0);
    // Column 2 shows only 85 of its 102 pixels, so making it current scrolls the view by one
    // column.
    QCOMPARE(grid->leftColumn(), 1);
    std::map<Cell, int> calls;
    connect(grid, &StringGrid::drawCell, grid, [&](QPainter*, int column, int row, const QRect&) {
        ++calls[{column, row}];
    });
    grid->grab();
    // Columns 1 and 2 by all 8 rows: row 7 counts even though only 22 of its pixels show.
    QCOMPARE(static_cast<int>(calls.size()), 2 * 8);
    QCOMPARE(calls.count({0, 0}), std::size_t{0});
    QCOMPARE(calls.count({2, 7}), std::size_t{1});
}

// Each row starts at a current cell, plays a gesture from one point, or from one point to another,
// and expects a final current cell and a number of clicked signals.
void StringGridTest::mouseGesturesSelectAndClickAtRelease_data() {
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<Cell>("start");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Cell>("expected");
    QTest::addColumn<int>("clicks");

    // A null point, for gestures that use only one position.
    const QPoint none;
    QTest::newRow("click on a cell")
        << Gesture::Click << Cell{0, 0} << BoardCellCentre(2, 3) << none << Cell{2, 3} << 1;
    QTest::newRow("click on the current cell again")
        << Gesture::Click << Cell{4, 4} << BoardCellCentre(4, 4) << none << Cell{4, 4} << 1;
    // The point (63, 76) is the grid line right of column 1 and below row 2, so it belongs to cell
    // (1, 2).
    QTest::newRow("click on a grid line belongs to the cell before")
        << Gesture::Click << Cell{0, 0} << QPoint(2 + 31 * 1 + 30, 2 + 25 * 2 + 24) << none
        << Cell{1, 2} << 1;
    // The frame at (1, 1) lies outside every cell, so the current cell stays at (3, 3).
    QTest::newRow("click on the frame selects and clicks nothing")
        << Gesture::Click << Cell{3, 3} << QPoint(1, 1) << none << Cell{3, 3} << 0;
    QTest::newRow("press on one cell, release on another")
        << Gesture::Drag << Cell{0, 0} << BoardCellCentre(1, 1) << BoardCellCentre(4, 2)
        << Cell{4, 2} << 1;
    // The pointer comes to the release point with no move the grid sees (a
    // move lost to a busy machine, or coalesced away): the release itself
    // says where it is.
    QTest::newRow("press on one cell, release on another it never moved to")
        << Gesture::ReleaseElsewhere << Cell{0, 0} << BoardCellCentre(1, 1) << BoardCellCentre(5, 3)
        << Cell{5, 3} << 1;
    // The double click may only emit one clicked, however many presses and releases DoubleClick
    // sends.
    QTest::newRow("double click") << Gesture::DoubleClick << Cell{0, 0} << BoardCellCentre(3, 3)
                                  << none << Cell{3, 3} << 1;
    // Only the left button selects; right and middle clicks leave (0, 0) current and emit nothing.
    QTest::newRow("right click") << Gesture::RightClick << Cell{0, 0} << BoardCellCentre(3, 3)
                                 << none << Cell{0, 0} << 0;
    QTest::newRow("middle click") << Gesture::MiddleClick << Cell{0, 0} << BoardCellCentre(3, 3)
                                  << none << Cell{0, 0} << 0;
}

// After every gesture the grid must have the focus, including right and middle clicks and clicks
// on the frame.
void StringGridTest::mouseGesturesSelectAndClickAtRelease() {
    QFETCH(Gesture, gesture);
    QFETCH(Cell, start);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Cell, expected);
    QFETCH(int, clicks);
    StringGrid* grid = makeBoard();
    MoveCurrentCell(*grid, start.first, start.second);
    QSignalSpy spy(grid, &StringGrid::clicked);

    switch (gesture) {
        case Gesture::Click:
            QTest::mousePress(grid, Qt::LeftButton, {}, from);
            // The press alone moves the current cell and takes the focus, but clicked waits for
            // the release.
            QCOMPARE(spy.count(), 0);
            QVERIFY(grid->hasFocus());
            QTest::mouseRelease(grid, Qt::LeftButton, {}, from);
            break;
        case Gesture::Drag:
            QTest::mousePress(grid, Qt::LeftButton, {}, from);
            // The midpoint move makes the drag pass through other cells; the current cell follows
            // the pointer while the button is held, still with no click.
            QTest::mouseMove(grid, (from + to) / 2);
            QTest::mouseMove(grid, to);
            QCOMPARE(CurrentOf(*grid), expected);
            QCOMPARE(spy.count(), 0);
            QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
            break;
        case Gesture::ReleaseElsewhere:
            QTest::mousePress(grid, Qt::LeftButton, {}, from);
            QTest::mouseRelease(grid, Qt::LeftButton, {}, to);
            break;
        case Gesture::DoubleClick:
            DoubleClick(grid, Qt::LeftButton, from);
            break;
        case Gesture::RightClick:
            QTest::mouseClick(grid, Qt::RightButton, {}, from);
            break;
        case Gesture::MiddleClick:
            QTest::mouseClick(grid, Qt::MiddleButton, {}, from);
            break;
    }
    QCOMPARE(CurrentOf(*grid), expected);
    QCOMPARE(spy.count(), clicks);
    QVERIFY(grid->hasFocus());
}

// Each row puts the pointer at a point outside the client area and names the edge cell the walk
// must stop at, starting from (3, 3).
void StringGridTest::autoScrollWalksTowardPointerOutsideGrid_data() {
    QTest::addColumn<QPoint>("outside");
    QTest::addColumn<Cell>("edge");
    // To the right, only the column walks: the row stays 3 and the walk ends in the last column.
    QTest::newRow("right") << QPoint(kBoardSize.width() + 20, BoardCellCentre(0, 3).y())
                           << Cell{6, 3};
    QTest::newRow("below") << QPoint(BoardCellCentre(3, 0).x(), kBoardSize.height() + 20)
                           << Cell{3, 6};
    QTest::newRow("above left") << QPoint(-20, -20) << Cell{0, 0};
    // The frame is outside the client area already.
    QTest::newRow("on the left frame") << QPoint(0, BoardCellCentre(0, 3).y()) << Cell{0, 3};
}

// Pressing at (3, 3) and moving outside starts the walk; it must reach the edge cell, stay there,
// and emit clicked only on release.
void StringGridTest::autoScrollWalksTowardPointerOutsideGrid() {
    QFETCH(QPoint, outside);
    QFETCH(Cell, edge);
    StringGrid* grid = makeBoard();
    QSignalSpy spy(grid, &StringGrid::clicked);

    QTest::mousePress(grid, Qt::LeftButton, {}, BoardCellCentre(3, 3));
    QTest::mouseMove(grid, outside);
    // Leaving the client area does not jump: the walk goes one cell per tick.
    QCOMPARE(CurrentOf(*grid), Cell(3, 3));
    // QTRY_COMPARE keeps processing events, so the timer ticks and the walk can reach the edge.
    QTRY_COMPARE(CurrentOf(*grid), edge);
    // 150 ms covers more than two 60 ms ticks, so a walk that went past the edge or wrapped around
    // would show here.
    QTest::qWait(150);
    QCOMPARE(CurrentOf(*grid), edge);
    QCOMPARE(spy.count(), 0);

    // A release outside the grid still counts as a click on the current cell.
    QTest::mouseRelease(grid, Qt::LeftButton, {}, outside);
    QCOMPARE(CurrentOf(*grid), edge);
    QCOMPARE(spy.count(), 1);
}

// The walk's ticks are made by the test, one at a time, so that no poll can
// miss a cell the walk passes through; its rate is read from the timer.
void StringGridTest::autoScrollStopsWhenPointerReturns() {
    StringGrid* grid = makeBoard();
    // The grid's auto-scroll timer is found by its object name, so this test depends on that name
    // staying as it is.
    QTimer* const walk = grid->findChild<QTimer*>(QStringLiteral("autoScroll"));
    QVERIFY(walk != nullptr);
    QTest::mousePress(grid, Qt::LeftButton, {}, BoardCellCentre(1, 2));
    // A press inside the grid must not start the walk.
    QVERIFY(!walk->isActive());
    QTest::mouseMove(grid, QPoint(kBoardSize.width() + 20, BoardCellCentre(0, 2).y()));
    // Outside the grid the walk steps every 60 ms, again and again.
    QVERIFY(walk->isActive());
    QCOMPARE(walk->interval(), 60);
    QVERIFY(!walk->isSingleShot());
    quorx::test::HoldStill(walk);
    // The column is read after HoldStill, because the timer may already have ticked before that,
    // so each following Tick is checked against this base.
    const int left = grid->currentColumn();
    quorx::test::Tick(walk);
    QCOMPARE(CurrentOf(*grid), Cell(left + 1, 2));
    quorx::test::Tick(walk);
    QCOMPARE(CurrentOf(*grid), Cell(left + 2, 2));

    // Back inside: the pointer's cell, and the walk stops.
    QTest::mouseMove(grid, BoardCellCentre(2, 5));
    QCOMPARE(CurrentOf(*grid), Cell(2, 5));
    QVERIFY(!walk->isActive());
    // After 200 ms, a walk left running would have moved the current cell away from (2, 5).
    QTest::qWait(200);
    QCOMPARE(CurrentOf(*grid), Cell(2, 5));

    // Outside again, to the left: the walk starts afresh and stops with the
    // release.
    QTest::mouseMove(grid, QPoint(-20, BoardCellCentre(0, 5).y()));
    QVERIFY(walk->isActive());
    quorx::test::HoldStill(walk);
    // Walking left means each tick lowers the column by one from this base.
    const int right = grid->currentColumn();
    quorx::test::Tick(walk);
    QCOMPARE(CurrentOf(*grid), Cell(right - 1, 5));
    // Releasing stops the timer, and the 200 ms wait below checks that the current cell no longer
    // moves.
    QTest::mouseRelease(grid, Qt::LeftButton, {}, QPoint(-20, BoardCellCentre(0, 5).y()));
    QVERIFY(!walk->isActive());
    const Cell released = CurrentOf(*grid);
    QTest::qWait(200);
    QCOMPARE(CurrentOf(*grid), released);
}

// Each row presses one key from a start cell and expects the new cell and how many times clicked
// fired: one when the cell changed and none when a key stops at an edge.
void StringGridTest::keysMoveCurrentCellAndClickOnlyOnChange_data() {
    QTest::addColumn<Cell>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Cell>("expected");
    QTest::addColumn<int>("clicks");
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers control = Qt::ControlModifier;

    QTest::newRow("right") << Cell{0, 0} << int{Qt::Key_Right} << plain << Cell{1, 0} << 1;
    QTest::newRow("left") << Cell{3, 2} << int{Qt::Key_Left} << plain << Cell{2, 2} << 1;
    QTest::newRow("down") << Cell{2, 2} << int{Qt::Key_Down} << plain << Cell{2, 3} << 1;
    QTest::newRow("up") << Cell{2, 2} << int{Qt::Key_Up} << plain << Cell{2, 1} << 1;
    QTest::newRow("left at the edge")
        << Cell{0, 3} << int{Qt::Key_Left} << plain << Cell{0, 3} << 0;
    QTest::newRow("right at the edge")
        << Cell{6, 3} << int{Qt::Key_Right} << plain << Cell{6, 3} << 0;
    QTest::newRow("up at the edge") << Cell{2, 0} << int{Qt::Key_Up} << plain << Cell{2, 0} << 0;
    QTest::newRow("down at the edge")
        << Cell{2, 6} << int{Qt::Key_Down} << plain << Cell{2, 6} << 0;
    // Home and End stay in the row, while Ctrl+Home and Ctrl+End go to the first and last cells of
    // the grid.
    QTest::newRow("home") << Cell{3, 4} << int{Qt::Key_Home} << plain << Cell{0, 4} << 1;
    QTest::newRow("end") << Cell{3, 4} << int{Qt::Key_End} << plain << Cell{6, 4} << 1;
    QTest::newRow("home in the first column")
        << Cell{0, 4} << int{Qt::Key_Home} << plain << Cell{0, 4} << 0;
    QTest::newRow("ctrl+home") << Cell{3, 4} << int{Qt::Key_Home} << control << Cell{0, 0} << 1;
    QTest::newRow("ctrl+end") << Cell{3, 4} << int{Qt::Key_End} << control << Cell{6, 6} << 1;
    QTest::newRow("ctrl+end on the last cell")
        << Cell{6, 6} << int{Qt::Key_End} << control << Cell{6, 6} << 0;
    // The board shows seven full rows, so a page from row 2 would go past either edge and is
    // clamped to row 6 or row 0.
    QTest::newRow("page down clamps")
        << Cell{1, 2} << int{Qt::Key_PageDown} << plain << Cell{1, 6} << 1;
    QTest::newRow("page up clamps")
        << Cell{1, 2} << int{Qt::Key_PageUp} << plain << Cell{1, 0} << 1;
}

void StringGridTest::keysMoveCurrentCellAndClickOnlyOnChange() {
    QFETCH(Cell, start);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Cell, expected);
    QFETCH(int, clicks);
    StringGrid* grid = makeBoard();
    MoveCurrentCell(*grid, start.first, start.second);
    grid->setFocus(Qt::OtherFocusReason);
    QSignalSpy spy(grid, &StringGrid::clicked);

    // The grid has the focus, so the key reaches its key handler.
    QTest::keyClick(grid, static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(CurrentOf(*grid), expected);
    QCOMPARE(spy.count(), clicks);
}

// A page moves by the number of fully visible rows: 0 + 5 = 5 and 12 - 5 = 7, while 17 + 5 = 22 is
// clamped to the last row, 19.
void StringGridTest::pageKeysMoveByFullyVisibleRows_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expectedRow");
    QTest::newRow("page down") << 0 << int{Qt::Key_PageDown} << 5;
    QTest::newRow("page down near the end") << 17 << int{Qt::Key_PageDown} << 19;
    QTest::newRow("page up") << 12 << int{Qt::Key_PageUp} << 7;
}

// Twenty rows in a client area 125 pixels high: five rows fit fully.
void StringGridTest::pageKeysMoveByFullyVisibleRows() {
    QFETCH(int, startRow);
    QFETCH(int, key);
    QFETCH(int, expectedRow);
    // The 129-pixel height minus 4 for the frame leaves the 125-pixel client area, which holds
    // exactly five 25-pixel row pitches.
    StringGrid* grid = makeGrid(2, 20, {40, 40}, 24, QSize(90, 129));
    MoveCurrentCell(*grid, 1, startRow);
    grid->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid, static_cast<Qt::Key>(key));
    QCOMPARE(CurrentOf(*grid), Cell(1, expectedRow));
    // The client area is the widget minus the 2-pixel frame; after a page the new current cell
    // must lie fully inside it, so the view scrolled too.
    const QRect client = grid->rect().adjusted(2, 2, -2, -2);
    QVERIFY(client.contains(grid->cellRect(1, expectedRow)));
}

void StringGridTest::otherKeysAreLeftToTheParent() {
    StringGrid* grid = makeBoard();
    grid->setFocus(Qt::OtherFocusReason);
    QSignalSpy spy(grid, &StringGrid::clicked);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(grid, &letter);
    // An unaccepted key event goes on to the parent widget, so the grid must not take keys it does
    // not use.
    QVERIFY(!letter.isAccepted());
    QCOMPARE(CurrentOf(*grid), Cell(0, 0));
    QCOMPARE(spy.count(), 0);
}

void StringGridTest::tabMovesFocusOnWithoutClick() {
    StringGrid* grid = makeBoard();
    MoveCurrentCell(*grid, 2, 2);
    grid->setFocus(Qt::OtherFocusReason);
    QSignalSpy spy(grid, &StringGrid::clicked);
    // Tab and Backtab move the focus along the chain made in makeGrid without changing the current
    // cell or emitting clicked.
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(next_->hasFocus());
    QTest::keyClick(next_, Qt::Key_Backtab);
    QVERIFY(grid->hasFocus());
    QCOMPARE(CurrentOf(*grid), Cell(2, 2));
    QCOMPARE(spy.count(), 0);
}

// Each row sends its deltas in order from a start row and expects a final row and a click count.
void StringGridTest::wheelNotchesMoveRows_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<int>("expectedRow");
    QTest::addColumn<int>("clicks");
    // A negative delta moves down a row, toward the user; a positive delta moves up.
    QTest::newRow("notch toward the user") << 2 << QList<int>{-120} << 3 << 1;
    QTest::newRow("notch away from the user") << 2 << QList<int>{120} << 1 << 1;
    // A double notch in one event moves two rows and emits clicked once per row.
    QTest::newRow("two notches at once") << 2 << QList<int>{-240} << 4 << 2;
    // Partial notches add up across events: two halves make one step, but one half alone moves
    // nothing.
    QTest::newRow("half notches add up") << 2 << QList<int>{-60, -60} << 3 << 1;
    QTest::newRow("half notch does nothing") << 2 << QList<int>{60} << 2 << 0;
    QTest::newRow("down at the last row") << 6 << QList<int>{-120} << 6 << 0;
    QTest::newRow("up at the first row") << 0 << QList<int>{120} << 0 << 0;
}

void StringGridTest::wheelNotchesMoveRows() {
    QFETCH(int, startRow);
    QFETCH(QList<int>, deltas);
    QFETCH(int, expectedRow);
    QFETCH(int, clicks);
    StringGrid* grid = makeBoard();
    MoveCurrentCell(*grid, 3, startRow);
    grid->setFocus(Qt::OtherFocusReason);
    QSignalSpy spy(grid, &StringGrid::clicked);
    for (const int delta : deltas) {
        // Every wheel event must be accepted, even at the first or last row where it moves
        // nothing.
        QVERIFY(SendWheel(*grid, delta));
    }
    QCOMPARE(CurrentOf(*grid), Cell(3, expectedRow));
    QCOMPARE(spy.count(), clicks);
}

void StringGridTest::wheelIsIgnoredWithoutFocus() {
    StringGrid* grid = makeBoard();
    QSignalSpy spy(grid, &StringGrid::clicked);
    // Without the focus the grid leaves the wheel to its parent and does not move.
    QVERIFY(!SendWheel(*grid, -120));
    QCOMPARE(CurrentOf(*grid), Cell(0, 0));
    QCOMPARE(spy.count(), 0);
}

void StringGridTest::wheelDoesNothingInOneRowGrid() {
    // One row of six 30-pixel columns in a 186x25 client area: the wheel only moves rows, so
    // nothing can change.
    StringGrid* grid = makeGrid(6, 1, std::vector<int>(6, 30), 24, QSize(190, 29));
    MoveCurrentCell(*grid, 2, 0);
    grid->setFocus(Qt::OtherFocusReason);
    QSignalSpy spy(grid, &StringGrid::clicked);
    // Acceptance is not checked here, only that neither direction moves the cell or clicks.
    SendWheel(*grid, -120);
    SendWheel(*grid, 120);
    QCOMPARE(CurrentOf(*grid), Cell(2, 0));
    QCOMPARE(spy.count(), 0);
}

// setCell, repaint and grab are program calls and must not emit clicked or move the current cell,
// even while the grid has the focus.
void StringGridTest::programCallsNeverClick() {
    StringGrid* grid = makeBoard();
    grid->setFocus(Qt::OtherFocusReason);
    QSignalSpy spy(grid, &StringGrid::clicked);
    grid->setCell(3, 3, QStringLiteral("7"));
    grid->setCell(0, 0, QStringLiteral("1"));
    // The same text again, which repaints the cell but changes nothing.
    grid->setCell(0, 0, QStringLiteral("1"));
    grid->repaint();
    grid->grab();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(CurrentOf(*grid), Cell(0, 0));
    // cell returns the text that setCell stored.
    QCOMPARE(grid->cell(3, 3), QStringLiteral("7"));
    // Setting a null string empties the cell, so cell returns a null QString again.
    grid->setCell(3, 3, QString());
    QCOMPARE(grid->cell(3, 3), QString());
}

// Runs the display-only checks with and without a cursor of the grid's own, since the forbidden
// cursor must give either one back.
void StringGridTest::displayOnlyPressShowsForbiddenCursorAndChangesNothing_data() {
    QTest::addColumn<bool>("ownCursor");
    QTest::newRow("inherited cursor") << false;
    QTest::newRow("own cursor") << true;
}

// A display-only grid ignores left presses except for showing the forbidden cursor while the
// button is held.
void StringGridTest::displayOnlyPressShowsForbiddenCursorAndChangesNothing() {
    QFETCH(bool, ownCursor);
    StringGrid* grid = makeBoard();
    grid->setDisplayOnly(true);
    if (ownCursor) {
        grid->setCursor(Qt::PointingHandCursor);
    }
    // Display-only lowers the focus policy to Tab only, so a left press does not take the focus.
    QCOMPARE(grid->focusPolicy(), Qt::TabFocus);
    MoveCurrentCell(*grid, 1, 1);
    QSignalSpy spy(grid, &StringGrid::clicked);

    QTest::mousePress(grid, Qt::LeftButton, {}, BoardCellCentre(4, 4));
    // The forbidden cursor is set on the press and stays through moves while the button is held.
    QCOMPARE(grid->cursor().shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(grid, BoardCellCentre(5, 5));
    QCOMPARE(grid->cursor().shape(), Qt::ForbiddenCursor);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, BoardCellCentre(5, 5));

    // After release the grid's own cursor is restored; without one, no cursor is left set on the
    // widget, so it reads as the inherited arrow.
    QCOMPARE(grid->testAttribute(Qt::WA_SetCursor), ownCursor);
    QCOMPARE(grid->cursor().shape(), ownCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The left press did not take the focus from the line edit.
    QVERIFY(next_->hasFocus());
    QCOMPARE(CurrentOf(*grid), Cell(1, 1));
    QCOMPARE(spy.count(), 0);

    // A double click neither selects, clicks nor leaves the forbidden cursor set after it.
    DoubleClick(grid, Qt::LeftButton, BoardCellCentre(4, 4));
    QCOMPARE(grid->cursor().shape(), ownCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QCOMPARE(CurrentOf(*grid), Cell(1, 1));
    QCOMPARE(spy.count(), 0);

    // A right press still focuses it.
    QTest::mouseClick(grid, Qt::RightButton, {}, BoardCellCentre(4, 4));
    // The right press gives the grid the focus but still leaves the current cell at (1, 1).
    QVERIFY(grid->hasFocus());
    QCOMPARE(CurrentOf(*grid), Cell(1, 1));
    QCOMPARE(spy.count(), 0);
}

// Display-only stops pointer selection only: Tab reaches the grid, and arrow keys still move the
// current cell.
void StringGridTest::displayOnlyGridIsReachedByTabAndMovedByKeys() {
    StringGrid* grid = makeBoard();
    grid->setDisplayOnly(true);
    // The window has only two focusable widgets, so Tab from the line edit wraps around to the
    // grid.
    QTest::keyClick(next_, Qt::Key_Tab);
    QVERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(CurrentOf(*grid), Cell(1, 1));

    grid->setDisplayOnly(false);
    // Leaving display-only restores the full focus policy, taking the focus by click as well as by
    // Tab.
    QCOMPARE(grid->focusPolicy(), Qt::StrongFocus);
}

// Each row sends a key sequence to the result table and expects the current cell and the scroll
// position after it.
void StringGridTest::scrollingKeepsCurrentCellVisible_data() {
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<Cell>("expected");
    QTest::addColumn<int>("leftColumn");
    QTest::addColumn<int>("topRow");
    const QKeyCombination right(Qt::Key_Right);
    const QKeyCombination left(Qt::Key_Left);
    const QKeyCombination down(Qt::Key_Down);
    // Column 1 ends at x 435, inside the 520-pixel client area, so moving there needs no scroll.
    QTest::newRow("partly visible column") << QList{right} << Cell{1, 0} << 0 << 0;
    // Column 2 would show only 85 of 102 pixels, so the view scrolls to start at column 1.
    QTest::newRow("into the last column") << QList{right, right} << Cell{2, 0} << 1 << 0;
    // Column 1 is still fully visible with leftColumn 1, so moving back to it keeps the view.
    QTest::newRow("back one column keeps the view")
        << QList{right, right, left} << Cell{1, 0} << 1 << 0;
    QTest::newRow("back to the first column")
        << QList{right, right, left, left} << Cell{0, 0} << 0 << 0;
    // Ctrl+End reaches (2, 7), and both the partial last row and the partial last column force a
    // scroll.
    QTest::newRow("into the last row")
        << QList{Qt::ControlModifier | Qt::Key_End} << Cell{2, 7} << 1 << 1;
    // Seven Downs reach row 7 and scroll down by one; PageUp then goes back to row 0, which brings
    // topRow back to 0.
    QTest::newRow("back to the first row")
        << QList{down, down, down, down, down, down, down, QKeyCombination(Qt::Key_PageUp)}
        << Cell{0, 0} << 0 << 0;
}

// The result table: 3 columns of 159, 274 and 102 pixels and 8 rows in a
// 520x197 client area.
void StringGridTest::scrollingKeepsCurrentCellVisible() {
    // QKeyCombination keeps each key with its modifiers, so Ctrl+End fits in the same list as the
    // plain keys.
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(Cell, expected);
    QFETCH(int, leftColumn);
    QFETCH(int, topRow);
    StringGrid* grid = makeResultTable();
    grid->setFocus(Qt::OtherFocusReason);
    for (const QKeyCombination key : keys) {
        QTest::keyClick(grid, key.key(), key.keyboardModifiers());
    }
    QCOMPARE(CurrentOf(*grid), expected);
    QCOMPARE(grid->leftColumn(), leftColumn);
    QCOMPARE(grid->topRow(), topRow);
    // The expected cell must be fully inside the client area, not merely partly visible.
    const QRect client = grid->rect().adjusted(2, 2, -2, -2);
    QVERIFY(client.contains(grid->cellRect(expected.first, expected.second)));
}

// Checks that cell rectangles and hit testing both use the scrolled view's coordinates.
void StringGridTest::pointerWorksInTheScrolledView() {
    StringGrid* grid = makeResultTable();
    MoveCurrentCell(*grid, 2, 7);
    QCOMPARE(grid->leftColumn(), 1);
    QCOMPARE(grid->topRow(), 1);
    // With leftColumn 1 and topRow 1, cell (2, 7) lies one column pitch of 275 and six row pitches
    // of 25 from the client origin.
    QCOMPARE(grid->cellRect(2, 7), QRect(2 + 275, 2 + 150, 102, 24));

    // The pointer works in the scrolled coordinates.
    QSignalSpy spy(grid, &StringGrid::clicked);
    // The point (10, 10) hits the top-left visible cell, which after scrolling is (1, 1), not (0,
    // 0).
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(CurrentOf(*grid), Cell(1, 1));
    QCOMPARE(spy.count(), 1);

    // Moving to (0, 0) from code also scrolls back, so the program path keeps the current cell
    // visible too.
    MoveCurrentCell(*grid, 0, 0);
    QCOMPARE(grid->leftColumn(), 0);
    QCOMPARE(grid->topRow(), 0);
}

// When every cell fits, neither Ctrl+End nor the wheel changes leftColumn or topRow.
void StringGridTest::fittingGridNeverScrolls() {
    StringGrid* grid = makeBoard();
    grid->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(CurrentOf(*grid), Cell(6, 6));
    QCOMPARE(grid->leftColumn(), 0);
    QCOMPARE(grid->topRow(), 0);
    // The wheel moves the current row from 6 to 5 but must leave topRow at 0.
    SendWheel(*grid, 120);
    QCOMPARE(grid->topRow(), 0);
}

// QTEST_MAIN creates the QApplication that the widgets and events in these tests require.
QTEST_MAIN(StringGridTest)
#include "string_grid_test.moc"
