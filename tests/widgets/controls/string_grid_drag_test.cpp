// A left-button gesture on the grid whose release can no longer arrive:
// the grid must leave it at once, or its autoscroll runs on toward a
// pointer position long gone and a later release clicks a cell nobody chose.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>
#include <utility>

#include "support/timer_ticks.h"
#include "widgets/controls/string_grid.h"

using quorx::widgets::StringGrid;

namespace {

using Cell = std::pair<int, int>;

enum class Interruption { Hide, Disable, FocusElsewhere, GrabLost, ModalWindow, ReleasedElsewhere };

QPoint CellCentre(int column, int row) {
    return {2 + 31 * column + 15, 2 + 25 * row + 12};
}

Cell CurrentOf(const StringGrid& grid) {
    return {grid.currentColumn(), grid.currentRow()};
}

}  // namespace

Q_DECLARE_METATYPE(Interruption)

class StringGridDragTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(400, 300);
        grid_ = new StringGrid(7, 7, window_.get());
        for (int c = 0; c < 7; ++c) {
            grid_->setColumnWidth(c, 30);
        }
        grid_->setRowHeight(24);
        grid_->setGeometry(10, 10, 220, 179);
        other_ = new QLineEdit(window_.get());
        other_->setGeometry(10, 250, 100, 24);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void interruptedDragStopsWalking_data() {
        QTest::addColumn<Interruption>("interruption");
        QTest::newRow("hidden") << Interruption::Hide;
        QTest::newRow("disabled") << Interruption::Disable;
        QTest::newRow("focus taken") << Interruption::FocusElsewhere;
        QTest::newRow("mouse grab lost") << Interruption::GrabLost;
        QTest::newRow("modal window") << Interruption::ModalWindow;
        QTest::newRow("released elsewhere") << Interruption::ReleasedElsewhere;
    }
    // Pressed on 25 and dragged out to the lower right: the walk runs until
    // the interruption and not a cell further; the release that comes in
    // the end clicks nothing, and keys move the current cell for good. The
    // walk's ticks are the test's own, so that a busy machine cannot make
    // it step twice before the test looks.
    void interruptedDragStopsWalking() {
        QFETCH(Interruption, interruption);
        QSignalSpy clicks(grid_, &StringGrid::clicked);
        QTest::mousePress(grid_, Qt::LeftButton, {}, CellCentre(3, 3));
        QTest::mouseMove(grid_, QPoint(300, 250));
        QTimer* const walk = grid_->findChild<QTimer*>(QStringLiteral("autoScroll"));
        QVERIFY(walk != nullptr && walk->isActive());
        quorx::test::HoldStill(walk);
        quorx::test::Tick(walk);
        const Cell stopped(4, 4);
        QCOMPARE(CurrentOf(*grid_), stopped);

        QDialog modal;
        interrupt(interruption, modal);
        // A release that went elsewhere is found at the next tick, which
        // must not step either.
        if (interruption == Interruption::ReleasedElsewhere) {
            quorx::test::Tick(walk);
        }
        QVERIFY(!walk->isActive());
        QCOMPARE(CurrentOf(*grid_), stopped);

        restore(interruption, modal);
        if (interruption != Interruption::ReleasedElsewhere) {
            QTest::mouseRelease(grid_, Qt::LeftButton, {}, CellCentre(1, 1));
        }
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(CurrentOf(*grid_), stopped);
        grid_->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(grid_, Qt::Key_Left);
        QTest::keyClick(grid_, Qt::Key_Up);
        QCOMPARE(CurrentOf(*grid_), Cell(3, 3));
        QVERIFY(!walk->isActive());
        QCOMPARE(clicks.count(), 2);
    }

    void interruptedRefusalRestoresTheCursor_data() {
        QTest::addColumn<Interruption>("interruption");
        QTest::newRow("hidden") << Interruption::Hide;
        QTest::newRow("disabled") << Interruption::Disable;
        QTest::newRow("mouse grab lost") << Interruption::GrabLost;
        QTest::newRow("modal window") << Interruption::ModalWindow;
    }
    // A display-only grid shows "not allowed" while pressed; a press whose
    // release is lost must not leave that cursor behind.
    void interruptedRefusalRestoresTheCursor() {
        QFETCH(Interruption, interruption);
        grid_->setDisplayOnly(true);
        QTest::mousePress(grid_, Qt::LeftButton, {}, CellCentre(3, 3));
        QCOMPARE(grid_->cursor().shape(), Qt::ForbiddenCursor);
        QDialog modal;
        interrupt(interruption, modal);
        QVERIFY(!grid_->testAttribute(Qt::WA_SetCursor));
        restore(interruption, modal);
        QTest::mouseRelease(grid_, Qt::LeftButton, {}, CellCentre(3, 3));
        QCOMPARE(grid_->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(CurrentOf(*grid_), Cell(0, 0));
    }

private:
    void interrupt(Interruption interruption, QDialog& modal) {
        switch (interruption) {
            case Interruption::Hide:
                grid_->hide();
                break;
            case Interruption::Disable:
                grid_->setEnabled(false);
                break;
            case Interruption::FocusElsewhere:
                other_->setFocus(Qt::TabFocusReason);
                break;
            case Interruption::GrabLost: {
                QEvent ungrab(QEvent::UngrabMouse);
                QApplication::sendEvent(grid_, &ungrab);
                break;
            }
            case Interruption::ModalWindow:
                modal.setWindowModality(Qt::ApplicationModal);
                modal.show();
                QVERIFY(QTest::qWaitForWindowExposed(&modal));
                break;
            case Interruption::ReleasedElsewhere:
                QTest::mouseRelease(other_, Qt::LeftButton, {}, other_->rect().center());
                break;
        }
    }

    void restore(Interruption interruption, QDialog& modal) {
        switch (interruption) {
            case Interruption::Hide:
                grid_->show();
                break;
            case Interruption::Disable:
                grid_->setEnabled(true);
                break;
            case Interruption::ModalWindow:
                modal.hide();
                break;
            default:
                break;
        }
    }

    std::unique_ptr<QWidget> window_;
    StringGrid* grid_ = nullptr;
    QLineEdit* other_ = nullptr;
};

QTEST_MAIN(StringGridDragTest)
#include "string_grid_drag_test.moc"
