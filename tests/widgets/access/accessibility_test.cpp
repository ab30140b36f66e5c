// The grid, the check list and the fields as assistive technology reads
// them, through the interfaces the library's factory installs. (What they announce
// needs a platform with accessibility; the AT-SPI test hears it.)

// Interfaces are reached through chains of calls that each may return
// null; a test that gets one fails at its comparison, so the compiler's
// guess at a null dereference only gets in the way here.
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include "widgets/access/accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "support/grid_cells.h"
#include "support/test_controls.h"
#include "widgets/access/announcement.h"
#include "widgets/access/check_list_box_accessible.h"
#include "widgets/access/grid_annotations.h"
#include "widgets/access/row_reading.h"
#include "widgets/access/spin_edit_accessible.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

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
        const quorx::test::GridAndList added = quorx::test::AddGridAndList(window_.get());
        grid_ = added.grid;
        list_ = added.list;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                grid_->setCell(column, row, QString::number(10 * row + column));
            }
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
        quorx::widgets::SetCellWords(grid_, [](int column, int row) {
            return column == 1 && row == 0 ? QStringLiteral("Treffer") : QString();
        });
        QAccessibleTableInterface* cells = Interface(grid_)->tableInterface();
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("1, Treffer"));
        QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("2"));
        grid_->setCell(1, 0, QString());
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Treffer"));
        // A new provider replaces the old one.
        quorx::widgets::SetCellWords(grid_, [](int, int) { return QStringLiteral("Tipp"); });
        QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("2, Tipp"));
    }

    // The description is the current cell's alone, an empty one's too: a
    // screen reader says nothing else of an empty cell, and one reviewing
    // the screen would read the others' descriptions in place of their texts.
    void onlyTheCurrentCellIsDescribed() {
        quorx::widgets::SetCellDescription(grid_, [](int column, int row) {
            return QStringLiteral("Zelle %1 %2").arg(column).arg(row);
        });
        QAccessibleTableInterface* cells = Interface(grid_)->tableInterface();
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Description), QStringLiteral("Zelle 0 0"));
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Description), QString());
        quorx::test::MoveCurrentCell(*grid_, 1, 0);
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Description), QStringLiteral("Zelle 1 0"));
        QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Description), QString());
        grid_->setCell(1, 0, QString());
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Description), QStringLiteral("Zelle 1 0"));
        // The name never takes the description's words.
        QCOMPARE(cells->cellAt(0, 1)->text(QAccessible::Name), QString());
        QCOMPARE(cells->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("2"));
    }

    // What a screen reader hears first of a grid or a list is said while
    // the focus has just entered it: until the user first moves (or
    // toggles) or the focus leaves. A key that moves nothing changes nothing.
    void theFocusEntryLastsUntilTheFirstMove() {
        const auto enter = [this](QWidget* widget) {
            other_->setFocus(Qt::TabFocusReason);
            widget->setFocus(Qt::TabFocusReason);
        };
        QVERIFY(!grid_->isFocusEntry());
        enter(grid_);
        QVERIFY(grid_->isFocusEntry());
        QTest::keyClick(grid_, Qt::Key_Left);
        QVERIFY(grid_->isFocusEntry());
        QTest::keyClick(grid_, Qt::Key_Right);
        QVERIFY(!grid_->isFocusEntry());
        enter(grid_);
        QVERIFY(grid_->isFocusEntry());
        other_->setFocus(Qt::TabFocusReason);
        QVERIFY(!grid_->isFocusEntry());

        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Space}) {
            enter(list_);
            QVERIFY(list_->isFocusEntry());
            QTest::keyClick(list_, key);
            QVERIFY(!list_->isFocusEntry());
        }
    }

    // A screen reader following rows reads a grid's whole row as the focus
    // enters it, unless the focus comes from the same row of another grid.
    void theRowIsReadOnEntryUnlessTheFocusKeepsItsRow() {
        auto* second = new StringGrid(3, 2, window_.get());
        second->setGeometry(0, 200, 3 * 31 + 4, 2 * 25 + 4);
        second->show();
        grid_->setFocus(Qt::TabFocusReason);
        QVERIFY(quorx::widgets::ReadsRowOnEntry(grid_));
        second->setFocus(Qt::TabFocusReason);
        QVERIFY(!quorx::widgets::ReadsRowOnEntry(second));
        QTest::keyClick(second, Qt::Key_Down);
        grid_->setFocus(Qt::TabFocusReason);
        QVERIFY(quorx::widgets::ReadsRowOnEntry(grid_));
        // Asked of a grid the focus is not on, the safe answer.
        QVERIFY(quorx::widgets::ReadsRowOnEntry(second));
    }

    // The bridge asks a row's first cell for the row's header and a
    // column's first cell for the column's header.
    void headersComeFromTheHeaderColumnAndTheNames() {
        quorx::widgets::SetRowHeaderColumn(grid_, 0);
        quorx::widgets::SetColumnHeaders(
            grid_, {QString(), QStringLiteral("Anzahl"), QStringLiteral("Anteil")});
        QAccessibleInterface* table = Interface(grid_);
        QAccessibleTableInterface* cells = table->tableInterface();
        QAccessibleTableCellInterface* count = cells->cellAt(1, 1)->tableCellInterface();
        QCOMPARE(count->rowHeaderCells(), QList<QAccessibleInterface*>{cells->cellAt(1, 0)});
        QCOMPARE(cells->cellAt(1, 0)->tableCellInterface()->rowHeaderCells(),
                 QList<QAccessibleInterface*>{cells->cellAt(1, 0)});
        QCOMPARE(count->columnHeaderCells().size(), 1);
        QAccessibleInterface* header = count->columnHeaderCells().first();
        QCOMPARE(header->role(), QAccessible::ColumnHeader);
        QCOMPARE(header->text(QAccessible::Name), QStringLiteral("Anzahl"));
        QCOMPARE(header->parent(), table);
        // Not on screen, so not among the cells either.
        QVERIFY(header->state().invisible);
        QCOMPARE(table->childCount(), 6);
        QVERIFY(cells->cellAt(0, 0)->tableCellInterface()->columnHeaderCells().isEmpty());
        QCOMPARE(cells->columnDescription(2), QStringLiteral("Anteil"));
        QCOMPARE(cells->rowDescription(1), QStringLiteral("10"));
        // The headers go with the grid.
        const QAccessible::Id id = QAccessible::uniqueId(header);
        delete grid_;
        QVERIFY(QAccessible::accessibleInterface(id) == nullptr);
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

    // On screen are the top item and those below it that fit whole, as
    // the list paints them: of one cut off at the bottom only blank shows,
    // which neither reviewing the screen nor the pointer finds.
    void itemsCutOffAreOffScreen() {
        const int item = list_->itemRect(0).height();
        const int frame = list_->height() - list_->viewport()->height();
        list_->resize(list_->width(), frame + item + item / 2);
        QAccessibleInterface* list = Interface(list_);
        QVERIFY(list_->viewport()->rect().intersects(list_->itemRect(1)));
        QVERIFY(!list->child(0)->state().offscreen);
        QVERIFY(list->child(1)->state().offscreen);
        const QPoint sliver =
            list_->viewport()->mapToGlobal(list_->itemRect(1).topLeft() + QPoint(item, 1));
        QVERIFY(list->childAt(sliver.x(), sliver.y()) == nullptr);
        const QPoint top = list_->viewport()->mapToGlobal(list_->itemRect(0).center());
        QCOMPARE(list->childAt(top.x(), top.y()), list->child(0));
        // Scrolled down a whole item, the second is on top.
        list_->setCurrentIndex(1);
        QVERIFY(!list->child(1)->state().offscreen);
        QVERIFY(list->child(0)->state().offscreen);
    }

    // The owner gives each item its description; asked with -1 it describes
    // the list while no item is selected, which keeps its own otherwise.
    void itemsSayWhatTheirOwnerGivesThem() {
        list_->setAccessibleDescription(QStringLiteral("Liste"));
        QAccessibleInterface* list = Interface(list_);
        QCOMPARE(list->child(1)->text(QAccessible::Description), QString());
        quorx::widgets::SetItemDescription(list_, [](int index) {
            return index < 0 ? QStringLiteral("keins gewählt")
                             : QStringLiteral("%1 von 3").arg(index + 1);
        });
        QCOMPARE(list->text(QAccessible::Description), QStringLiteral("keins gewählt"));
        QCOMPARE(list->child(1)->text(QAccessible::Description), QStringLiteral("2 von 3"));
        list_->setCurrentIndex(0);
        QCOMPARE(list->text(QAccessible::Description), QStringLiteral("Liste"));
        // The name never takes the description's words.
        QCOMPARE(list->child(1)->text(QAccessible::Name), QStringLiteral("zwei"));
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

    // A one-line field gives its whole text as its line, in one run of
    // attributes. Qt's own interface gives each character an empty run, and
    // Orca, cutting the line into runs, read "48" as "4".
    void lineEditsReadTheirWholeLine() {
        auto* edit = new QLineEdit(QStringLiteral("48"), window_.get());
        QAccessibleTextInterface* text = Interface(edit)->textInterface();
        QVERIFY(text);
        int start = -1;
        int end = -1;
        for (const int offset : {0, 1}) {
            text->attributes(offset, &start, &end);
            QVERIFY2(start <= offset && offset < end, qPrintable(QString::number(offset)));
        }
        for (const int offset : {0, 1, 2}) {
            QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
                     QStringLiteral("48"));
            QCOMPARE(start, 0);
            QCOMPARE(end, 2);
        }
        QCOMPARE(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end), QString());
        QCOMPARE(text->text(0, 1), QStringLiteral("4"));
        QCOMPARE(text->textAtOffset(1, QAccessible::CharBoundary, &start, &end),
                 QStringLiteral("8"));
        edit->setFocus();
        edit->selectAll();
        QCOMPARE(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 2));
        // A read-only field selects its text on taking the focus: a screen
        // reader would read the number out as chosen, so it hears of none.
        edit->setReadOnly(true);
        QCOMPARE(text->selectionCount(), 0);
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 0));
    }

    // A spin edit is a spin field with a value in its range.
    void spinEditIsASpinField() {
        auto* spin = new quorx::widgets::SpinEdit(window_.get());
        spin->setRange(1, 500);
        spin->setValue(120);
        QAccessibleInterface* field = Interface(spin);
        QCOMPARE(field->role(), QAccessible::SpinBox);
        QCOMPARE(field->childCount(), 0);  // its step buttons are no objects of their own
        QAccessibleValueInterface* value = field->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 120);
        QCOMPARE(value->minimumValue().toInt(), 1);
        QCOMPARE(value->maximumValue().toInt(), 500);
        value->setCurrentValue(900);
        QCOMPARE(spin->text(), QStringLiteral("500"));
        int start = -1;
        int end = -1;
        QCOMPARE(field->textInterface()->textAtOffset(3, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("500"));
        spin->setEnabled(false);
        value->setCurrentValue(7);
        QCOMPARE(spin->text(), QStringLiteral("500"));
    }

    // The field tells the selections the user makes in it; not the whole
    // text it selects on taking the focus, nor the end of a selection as it
    // loses the focus, which a screen reader reads out as news.
    void spinEditTellsTheUsersSelections() {
        auto* spin = new quorx::widgets::SpinEdit(window_.get());
        spin->setGeometry(0, 150, 100, 24);
        spin->setRange(1, 500);
        spin->setValue(120);
        spin->show();
        QAccessibleTextInterface* text = Interface(spin)->textInterface();
        const auto told = [text] {
            int start = -1;
            int end = -1;
            text->selection(0, &start, &end);
            return std::pair(text->selectionCount(), std::pair(start, end));
        };
        using Told = std::pair<int, std::pair<int, int>>;
        spin->setFocus(Qt::TabFocusReason);
        QVERIFY(spin->hasSelectedText());
        QCOMPARE(told(), Told(0, {0, 0}));
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(told(), Told(1, {0, 3}));
        other_->setFocus(Qt::TabFocusReason);
        QVERIFY(!spin->hasSelectedText());
        QCOMPARE(told(), Told(1, {0, 3}));
        // A new text has nothing of the old selected.
        spin->setValue(7);
        QCOMPARE(told(), Told(0, {0, 0}));
        // Typed over, a selection ends and the field tells so.
        spin->setFocus(Qt::TabFocusReason);
        QTest::keyClick(spin, Qt::Key_Home);
        QTest::keyClick(spin, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(told(), Told(1, {0, 1}));
        QTest::keyClick(spin, Qt::Key_9);
        QCOMPARE(spin->text(), QStringLiteral("9"));
        QCOMPARE(told(), Told(0, {0, 0}));
    }

    // While the field is empty its owner's words stand in for its
    // description; a step that changes nothing is reported, for the value
    // to be said all the same.
    void spinEditSaysItsEmptyStateAndItsBounds() {
        auto* spin = new quorx::widgets::SpinEdit(window_.get());
        spin->setRange(1, 500);
        spin->setValue(499);
        spin->setAccessibleDescription(QStringLiteral("Anzahl"));
        QAccessibleInterface* field = Interface(spin);
        quorx::widgets::SetEmptyDescription(spin, QStringLiteral("leer"));
        QCOMPARE(field->text(QAccessible::Description), QStringLiteral("Anzahl"));
        spin->clear();
        QCOMPARE(field->text(QAccessible::Description), QStringLiteral("leer"));
        QCOMPARE(field->valueInterface()->currentValue().toInt(), 1);
        spin->setText(QStringLiteral("499"));

        QSignalSpy blocked(spin, &quorx::widgets::SpinEdit::stepBlocked);
        spin->stepUp();
        QCOMPARE(blocked.count(), 0);
        spin->stepUp();
        QCOMPARE(spin->text(), QStringLiteral("500"));
        QCOMPARE(blocked.count(), 1);
        spin->stepDown();
        QCOMPARE(blocked.count(), 1);
        spin->setValue(1);
        spin->stepDown();
        QCOMPARE(blocked.count(), 2);
        // An empty field steps to a number: it changed.
        spin->clear();
        spin->stepDown();
        QCOMPARE(spin->text(), QStringLiteral("1"));
        QCOMPARE(blocked.count(), 2);
    }

    // An announcement is the newest text of the window's one notification,
    // which no widget stands for.
    void announcementsAreTheWindowsNotification() {
        QCOMPARE(quorx::widgets::LastAnnouncement(window_.get()), QString());
        const int children = Interface(window_.get())->childCount();
        quorx::widgets::Announce(grid_, QStringLiteral("Neuer Tipp: 1, 2, 3"));
        quorx::widgets::Announce(window_.get(), QStringLiteral("Serie beendet"));
        QCOMPARE(quorx::widgets::LastAnnouncement(grid_), QStringLiteral("Serie beendet"));
        QCOMPARE(Interface(window_.get())->childCount(), children);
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
