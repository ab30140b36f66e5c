/*
 * Drives the main form for tests with synthesized mouse, key and wheel events and reads back cell
 * texts and sampled cell colours. Grid clicks aim at a cell's centre, and matrix helpers map a
 * number n from 1 to 49 onto the seven-column matrix.
 */
#include "support/window_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include "support/gestures.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

using quorx::widgets::StringGrid;

namespace {

// The handler in place before QuietMessages; it stays null until the first WindowDriver installs
// the filter, which keeps it from being installed twice.
QtMessageHandler standardMessages = nullptr;

// The offscreen platform cannot pass a fixed size on to a window manager
// it does not have, and says so on every resize; nothing a test can act on.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints"))) {
        standardMessages(type, context, message);
    }
}

}  // namespace

WindowDriver::WindowDriver(const QString& decimalSeparator)
    : form_(std::make_unique<Tform1>(decimalSeparator)) {
    if (standardMessages == nullptr) {
        standardMessages = qInstallMessageHandler(QuietMessages);
    }
    form_->show();
    QApplication::setActiveWindow(form_.get());
    // A window that is never exposed only warns here; the constructor does not fail the test.
    if (!QTest::qWaitForWindowExposed(form_.get())) {
        qWarning("window not exposed");
    }
}

WindowDriver::~WindowDriver() = default;

QPoint WindowDriver::cellCentre(const StringGrid* grid, int column, int row) {
    return grid->cellRect(column, row).center();
}

void WindowDriver::clickCell(StringGrid* grid, int column, int row) {
    const QPoint p = cellCentre(grid, column, row);
    QTest::mousePress(grid, Qt::LeftButton, {}, p);
    QTest::mouseRelease(grid, Qt::LeftButton, {}, p);
}

void WindowDriver::doubleClickCell(StringGrid* grid, int column, int row) {
    quorx::test::DoubleClick(grid, Qt::LeftButton, cellCentre(grid, column, row));
}

void WindowDriver::wheel(QWidget* widget, int notches) {
    const QPoint p = widget->rect().center();
    // One notch is Qt's standard step of 120 units of angle delta; the sign picks the direction.
    const int step =
        notches > 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep;
    // Zero notches send nothing; each notch is a separate event.
    for (int i = 0; i < std::abs(notches); ++i) {
        QWheelEvent event(p, widget->mapToGlobal(p), QPoint(), QPoint(0, step), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    }
}

void WindowDriver::click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void WindowDriver::clickNumber(int n) {
    // Seven columns: n = 1 is cell (0, 0), n = 8 is (0, 1), n = 49 is (6, 6).
    clickCell(form_->sg_matrix, (n - 1) % 7, (n - 1) / 7);
}

void WindowDriver::start(const QString& drawCount) {
    // Focus, then select all, so the typed count replaces the field's text; an empty count deletes
    // the selection instead.
    form_->se_oft->setFocus();
    form_->se_oft->selectAll();
    if (drawCount.isEmpty()) {
        QTest::keyClick(form_->se_oft, Qt::Key_Delete);
    } else {
        QTest::keyClicks(form_->se_oft, drawCount);
    }
    click(form_->b_start);
}

QStringList WindowDriver::rowTexts(const StringGrid* grid) {
    QStringList texts;
    // Only row 0 is read, across every column the grid has.
    for (int c = 0; c < grid->columnCount(); ++c) {
        texts << grid->cell(c, 0);
    }
    return texts;
}

QImage WindowDriver::grab() {
    return form_->grab().toImage();
}

namespace {

QColor CellColour(const StringGrid& matrix, const QImage& image, int n) {
    const QRect cell = matrix.cellRect((n - 1) % 7, (n - 1) / 7);
    // The bottom-right corner of a cell is clear of its number.
    const QPoint inMatrix = cell.bottomRight() - QPoint(2, 2);
    // Cell coordinates are logical pixels; scaling by devicePixelRatio finds the same point in a
    // high-density grab.
    return image.pixelColor(inMatrix * image.devicePixelRatio());
}

}  // namespace

QColor WindowDriver::matrixColour(int n) {
    // Each call grabs the matrix afresh; matrixColours takes one picture for all numbers.
    return CellColour(*form_->sg_matrix, form_->sg_matrix->grab().toImage(), n);
}

std::array<QColor, 50> WindowDriver::matrixColours() {
    return MatrixColours(*form_);
}

std::array<QColor, 50> MatrixColours(const Tform1& form) {
    const QImage image = form.sg_matrix->grab().toImage();
    std::array<QColor, 50> colours;
    // Index 0 is left a default, invalid QColor.
    for (int n = 1; n <= 49; ++n) {
        colours[static_cast<std::size_t>(n)] = CellColour(*form.sg_matrix, image, n);
    }
    return colours;
}
