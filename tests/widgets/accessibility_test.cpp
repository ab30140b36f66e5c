// The grid and the check list as assistive technology reads them, through
// the interfaces the library's factory installs. (What they announce
// needs a platform with accessibility; the AT-SPI test hears it.)

// Interfaces are reached through chains of calls that each may return
// null; a test that gets one fails at its comparison, so the compiler's
// guess at a null dereference only gets in the way here.
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include "widgets/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "support/grid_cells.h"
#include "widgets/check_list_box.h"
#include "widgets/string_grid.h"

using quorx::widgets::CheckListBox;
using quorx::widgets::StringGrid;

namespace {

QAccessibleInterface* Interface(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quorx::widgets::InstallAccessibility(); }

    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(400, 300);
        other_ = new QLineEdit(window_.get());
        other_->setGeometry(300, 0, 80, 24);
        grid_ = new StringGrid(3, 2, window_.get());
        for (int column = 0; column < 3; ++column) {
            grid_->setColumnWidth(column, 30);
        }
        grid_->setGeometry(0, 0, 3 * 31 + 4, 2 * 25 + 4);
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                grid_->setCell(column, row, QString::number(10 * row + column));
            }
        }
        list_ = new CheckListBox(window_.get());
        list_->setGeometry(0, 100, 200, 22);
        for (const char* item : {"eins", "zwei", "drei"}) {
            list_->addItem(QString::fromUtf8(item));
        }
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        other_->setFocus();
    }

    void cleanup() { window_.reset(); }

    void gridIsATableOfItsCells() {
        QAccessibleInterface* table = Interface(grid_);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->childCount(), 6);
        QAccessibleTableInterface* cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->columnCount(), 3);
        QCOMPARE(cells->rowCount(), 2);
        QAccessibleInterface* cell = cells->cellAt(1, 2);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("12"));
        QCOMPARE(cell->tableCellInterface()->columnIndex(), 2);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(cell->parent(), table);
        QCOMPARE(table->indexOfChild(cell), 5);
        QCOMPARE(table->child(5), cell);
        // The same interface every time, so that a client's references hold.
        QCOMPARE(cells->cellAt(1, 2), cell);
        // The cell's place on screen.
        const QRect expected(grid_->mapToGlobal(grid_->cellRect(2, 1).topLeft()),
                             grid_->cellRect(2, 1).size());
        QCOMPARE(cell->rect(), expected);
        QCOMPARE(table->childAt(expected.center().x(), expected.center().y()), cell);
        // The text as it is now.
        grid_->setCell(2, 1, QStringLiteral("neu"));
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("neu"));
    }

    void currentCellIsSelectedAndFocusedWithTheGrid() {
        QAccessibleTableInterface* cells = Interface(grid_)->tableInterface();
        QVERIFY(cells->cellAt(0, 0)->state().selected);
        QVERIFY(!cells->cellAt(0, 0)->state().focused);
        grid_->setFocus();
        QVERIFY(cells->cellAt(0, 0)->state().focused);

        QTest::keyClick(grid_, Qt::Key_Right);
        QTest::keyClick(grid_, Qt::Key_Down);
        QAccessibleInterface* current = cells->cellAt(1, 1);
        QVERIFY(current->state().selected);
        QVERIFY(current->state().focused);
        QVERIFY(current->tableCellInterface()->isSelected());
        QVERIFY(!cells->cellAt(0, 0)->state().selected);
        QCOMPARE(cells->selectedCells(), QList<QAccessibleInterface*>{current});
        QCOMPARE(Interface(grid_)->focusChild(), current);

        // Without the focus a move is a selection only.
        other_->setFocus();
        quorx::test::MoveCurrentCell(*grid_, 0, 1);
        QVERIFY(!cells->cellAt(1, 0)->state().focused);
    }

    void ownerAddsWordsToTheCells() {
        quorx::widgets::SetCellDescription(grid_, [](int column, int row) {
            return column == 1 && row == 0 ? QStringLiteral("Treffer") : QString();
        });
        QAccessibleTableInterface* cells = Interface(grid_)->tableInterface();
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("1, Treffer"));
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Description), QStringLiteral("Treffer"));
        QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("2"));
        grid_->setCell(1, 0, QString());
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Treffer"));
        // A new provider replaces the old one.
        quorx::widgets::SetCellDescription(grid_, [](int, int) { return QStringLiteral("Tipp"); });
        QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("2, Tipp"));
    }

    void listIsCheckableItemsWithTheirMarks() {
        QAccessibleInterface* list = Interface(list_);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 3);
        list_->setChecked(1, true);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* item = list->child(i);
            QCOMPARE(item->text(QAccessible::Name), list_->itemText(i));
            QCOMPARE(item->role(), QAccessible::CheckBox);
            QVERIFY(item->state().checkable);
            QCOMPARE(bool(item->state().checked), i == 1);
            QCOMPARE(list->indexOfChild(item), i);
        }
        // One item shows at a time.
        QVERIFY(!list->child(0)->state().offscreen);
        QVERIFY(list->child(2)->state().offscreen);
    }

    void selectedItemIsFocused() {
        list_->setFocus();
        QTest::keyClick(list_, Qt::Key_Down);
        QAccessibleInterface* list = Interface(list_);
        QVERIFY(list->child(0)->state().selected);
        QVERIFY(list->child(0)->state().focused);
        QCOMPARE(list->focusChild(), list->child(0));
        QTest::keyClick(list_, Qt::Key_Down);
        QVERIFY(!list->child(0)->state().selected);
    }

    // The toggle action is the space bar's toggle: the mark flips and the
    // check handler hears of it, for any item, selected or not.
    void toggleActionRunsTheCheckHandler() {
        QSignalSpy checks(list_, &CheckListBox::clickCheck);
        QAccessibleInterface* item = Interface(list_)->child(2);
        QAccessibleActionInterface* actions = item->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::toggleAction()});
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(list_->isChecked(2));
        QVERIFY(item->state().checked);
        QCOMPARE(checks.count(), 1);
        QCOMPARE(checks.at(0).at(0).toInt(), 2);

        // The same as the space bar on the selected item.
        list_->setFocus();
        list_->setCurrentIndex(2);
        QTest::keyClick(list_, Qt::Key_Space);
        QVERIFY(!list_->isChecked(2));
        QCOMPARE(checks.count(), 2);

        // Nothing else is an action; a disabled list takes none.
        actions->doAction(QAccessibleActionInterface::pressAction());
        list_->setEnabled(false);
        actions->doAction(QAccessibleActionInterface::toggleAction());
        QCOMPARE(checks.count(), 2);
        QVERIFY(!list_->isChecked(2));
    }

    void interfacesOutliveNothing() {
        QAccessibleInterface* cell = Interface(grid_)->tableInterface()->cellAt(0, 0);
        const QAccessible::Id id = QAccessible::uniqueId(cell);
        QVERIFY(QAccessible::accessibleInterface(id) == cell);
        delete grid_;
        // The table took its cells along.
        QVERIFY(QAccessible::accessibleInterface(id) == nullptr);
    }

private:
    std::unique_ptr<QWidget> window_;
    QLineEdit* other_ = nullptr;
    StringGrid* grid_ = nullptr;
    CheckListBox* list_ = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
