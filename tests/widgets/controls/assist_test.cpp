// Tooltips per cell and item, and the copy key of a grid.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "support/gestures.h"
#include "support/test_controls.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/grid_copy.h"
#include "widgets/controls/item_tooltips.h"
#include "widgets/controls/string_grid.h"

using quorx::widgets::CheckListBox;
using quorx::widgets::StringGrid;

using quorx::test::Hover;
using quorx::test::ShownToolTip;

// Tests the per-cell and per-item tooltip providers and the grid's copy key. init builds a fresh
// window for each slot and cleanup takes it down.
class AssistTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(400, 300);
        other_ = new QLineEdit(window_.get());
        other_->setGeometry(300, 0, 80, 24);
        // The grid and the list come from the shared helper, with a line edit beside them that
        // takes no part in the tooltip checks.
        const quorx::test::GridAndList added = quorx::test::AddGridAndList(window_.get());
        grid_ = added.grid;
        list_ = added.list;
        window_->show();
        // A window activated after a tooltip came up would hide it at once.
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() {
        // Waiting until the tooltip is really gone keeps one test's tooltip from satisfying the
        // next test's QTRY checks.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        window_.reset();
    }

    void eachCellShowsItsOwnToolTip() {
        quorx::widgets::SetCellToolTips(grid_, [](int column, int row) {
            // Only cell column 0, row 1 gets an empty text; every other cell gets "Zelle
            // column,row", so hovering cell (2, 1) shows "Zelle 2,1".
            return row == 1 && column == 0 ? QString()
                                           : QStringLiteral("Zelle %1,%2").arg(column).arg(row);
        });
        // An image taken before any hover. Comparing it afterwards shows that the tooltips
        // repainted nothing of the grid.
        const QImage before = grid_->grab().toImage();
        Hover(grid_, grid_->cellRect(2, 1).center());
        QTRY_COMPARE(ShownToolTip(), QStringLiteral("Zelle 2,1"));
        Hover(grid_, grid_->cellRect(1, 0).center());
        QTRY_COMPARE(ShownToolTip(), QStringLiteral("Zelle 1,0"));
        // A cell without a text has no tooltip, nor has the frame.
        Hover(grid_, grid_->cellRect(0, 1).center());
        QTRY_VERIFY(!QToolTip::isVisible());
        // (2, 2) and (0, 0) lie on the grid's frame, outside every cell.
        Hover(grid_, QPoint(2, 2));
        Hover(grid_, {0, 0});
        QTRY_VERIFY(!QToolTip::isVisible());
        // Nothing of the grid changed.
        QCOMPARE(grid_->grab().toImage(), before);
        QCOMPARE(grid_->currentColumn(), 0);
        QCOMPARE(grid_->currentRow(), 0);
    }

    void eachItemShowsItsOwnToolTip() {
        QSignalSpy checks(list_, &CheckListBox::clickCheck);
        quorx::widgets::SetItemToolTips(
            list_, [](int index) { return QStringLiteral("Eintrag %1").arg(index); });
        QWidget* viewport = list_->viewport();
        Hover(viewport, list_->itemRect(0).center());
        QTRY_COMPARE(ShownToolTip(), QStringLiteral("Eintrag 0"));
        // Scrolled to the third item, the same place shows its tooltip.
        list_->setCurrentIndex(2);
        Hover(viewport, list_->itemRect(2).center());
        QTRY_COMPARE(ShownToolTip(), QStringLiteral("Eintrag 2"));
        // Hovering neither reports a check nor sets a mark.
        QCOMPARE(checks.count(), 0);
        QVERIFY(!list_->isChecked(2));
    }

    void copyKeyPutsTheGridOnTheClipboard() {
        grid_->setCell(0, 0, QStringLiteral("a"));
        grid_->setCell(1, 0, QStringLiteral("b"));
        grid_->setCell(0, 1, QStringLiteral("c"));
        grid_->setCell(2, 1, QStringLiteral("d"));
        quorx::widgets::EnableGridCopy(grid_);
        quorx::widgets::EnableGridCopy(grid_);  // once is enough; twice changes nothing
        // A known text on the clipboard beforehand shows whether a copy replaced it; the plain
        // grid at the end must leave it in place.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        // Copying must not move the current cell, which would emit clicked; the Right key
        // afterwards does emit it, once.
        QSignalSpy clicks(grid_, &StringGrid::clicked);
        grid_->setFocus();
        QTest::keySequence(grid_, QKeySequence::Copy);
        // Trailing empty cells are left out, inner ones kept.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\tb\nc\t\td"));
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(grid_->currentColumn(), 0);
        // The grid's own keys work as before.
        QTest::keyClick(grid_, Qt::Key_Right);
        QCOMPARE(grid_->currentColumn(), 1);
        QCOMPARE(clicks.count(), 1);
        // A grid without it leaves the clipboard alone.
        auto* plain = new StringGrid(2, 1, window_.get());
        plain->setCell(0, 0, QStringLiteral("x"));
        plain->setFocus();
        QTest::keySequence(plain, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("a\tb\nc\t\td"));
    }

    void tabSeparatedTextOfAnEmptyGrid() {
        // With no text in any cell, each of the fixture grid's two rows drops to an empty string,
        // and joining them leaves only "\n". A single row of six empty cells gives an empty
        // string.
        QCOMPARE(quorx::widgets::GridTabSeparatedText(*grid_), QStringLiteral("\n"));
        StringGrid row(6, 1);
        QCOMPARE(quorx::widgets::GridTabSeparatedText(row), QString());
    }

private:
    // The window owns all the child widgets; the raw pointers go invalid when cleanup resets it.
    std::unique_ptr<QWidget> window_;
    QLineEdit* other_ = nullptr;
    StringGrid* grid_ = nullptr;
    CheckListBox* list_ = nullptr;
};

QTEST_MAIN(AssistTest)
#include "assist_test.moc"
