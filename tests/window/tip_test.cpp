// Editing the tip through the matrix, the tip row and "Zufall", and the
// stop-target list that locks the draw-count field.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "logic/random.h"
#include "support/window_driver.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

using quorx::widgets::CheckListBox;
using quorx::widgets::StringGrid;

namespace {

// The six cells a tip of these numbers shows: packed to the left, the rest empty.
QStringList RowOf(const QList<int>& numbers) {
    // Numbers become decimal text, then empty strings pad the list to six. For example, {9, 41}
    // gives "9", "41" and four empty cells; more than six numbers are not cut.
    QStringList row;
    for (const int n : numbers) {
        row << QString::number(n);
    }
    while (row.size() < 6) {
        row << QString();
    }
    return row;
}

// Empty cells are skipped and the rest are parsed with toInt in the order shown, so the result is
// shorter than six for a partial tip.
QList<int> TipNumbers(const Tform1& form) {
    QList<int> numbers;
    for (const QString& text : WindowDriver::rowTexts(form.sg_tipp)) {
        if (!text.isEmpty()) {
            numbers << text.toInt();
        }
    }
    return numbers;
}

// "Start" may be pressed exactly while the tip row holds six numbers.
bool StartFollowsTip(const Tform1& form) {
    // Counts the cells that hold any text.
    int filled = 0;
    for (const QString& text : WindowDriver::rowTexts(form.sg_tipp)) {
        filled += text.isEmpty() ? 0 : 1;
    }
    return form.b_start->isEnabled() == (filled == 6);
}

// A key as the user types it: to whatever holds the keyboard focus.
void TypeKey(int key) {
    // The null pointer is cast so the QWidget overload is chosen; the int keys from the data
    // columns are cast to Qt::Key.
    QTest::keyClick(static_cast<QWidget*>(nullptr), static_cast<Qt::Key>(key));
}

int CurrentNumber(const StringGrid* matrix) {
    // The matrix has seven columns, so a row and column give a number. Row 6, column 2 gives
    // 6*7+2+1 = 45, and row 0, column 6 gives 7.
    return matrix->currentRow() * 7 + matrix->currentColumn() + 1;
}

// A press of another button gives the grid the focus and nothing else.
void FocusWithRightButton(StringGrid* grid) {
    // The press lands on cell 0,0; callers then verify that the tip did not change.
    const QPoint p = WindowDriver::cellCentre(grid, 0, 0);
    QTest::mousePress(grid, Qt::RightButton, {}, p);
    QTest::mouseRelease(grid, Qt::RightButton, {}, p);
}

// The list shows one item at a time: wheel it to the top as a user would.
void ScrollListTo(CheckListBox* list, int index) {
    // One notch is taken to move one item, so the notch count is the difference. From top index 0
    // to item 3 this is -3, toward the user; checkBoxPressTogglesAndLocksTheCount checks the
    // resulting top index.
    WindowDriver::wheel(list->viewport(), list->topIndex() - index);
}

// Press and release go separately to the viewport at the same point.
void PressOn(CheckListBox* list, QPoint position) {
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, position);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, position);
}

void PressBox(CheckListBox* list, int index) {
    PressOn(list, list->checkBoxRect(index).center());
}

// Well right of the box, on the item's text.
void PressText(CheckListBox* list, int index) {
    // The x is the horizontal middle of the item and the y its centre, away from the box at the
    // left.
    const QRect item = list->itemRect(index);
    PressOn(list, {item.left() + item.width() / 2, item.center().y()});
}

}  // namespace

class TipTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the numbers clicked in order with the tip the row must show afterwards. A
    // repeated click on a number already in the tip leaves it in place, and clicks after the sixth
    // number add nothing.
    void matrixClicksBuildAnAscendingTip_data() {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("tip");
        QTest::newRow("ascending") << QList<int>{1, 2, 3, 4, 5, 6} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("descending")
            << QList<int>{49, 48, 47, 46, 45, 44} << QList<int>{44, 45, 46, 47, 48, 49};
        QTest::newRow("scattered")
            << QList<int>{30, 7, 49, 1, 22, 15} << QList<int>{1, 7, 15, 22, 30, 49};
        QTest::newRow("a seventh number is refused")
            << QList<int>{12, 3, 40, 8, 27, 19, 33} << QList<int>{3, 8, 12, 19, 27, 40};
        QTest::newRow("a number already in the tip")
            << QList<int>{9, 9, 41, 9} << QList<int>{9, 41};
        QTest::newRow("a tip number again when complete")
            << QList<int>{5, 10, 15, 20, 25, 30, 5} << QList<int>{5, 10, 15, 20, 25, 30};
        QTest::newRow("inserted between") << QList<int>{25, 3, 17} << QList<int>{3, 17, 25};
    }
    // Start must follow the tip after every single click, not only at the end.
    void matrixClicksBuildAnAscendingTip() {
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, tip);
        WindowDriver driver;
        Tform1& form = driver.form();
        for (const int n : clicks) {
            driver.clickNumber(n);
            QVERIFY2(StartFollowsTip(form), qPrintable(QStringLiteral("after %1").arg(n)));
        }
        // All six cells are compared, so any leftover or misplaced text fails.
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), RowOf(tip));
    }

    // The number chosen is the one under the pointer at the release.
    void pressAndReleaseOnDifferentNumbers_data() {
        // The path lists the numbers the pointer visits while held; the number added is the one
        // under the release.
        QTest::addColumn<QList<int>>("path");
        QTest::addColumn<int>("added");
        QTest::newRow("10 to 30") << QList<int>{10, 17, 23, 30} << 30;
        QTest::newRow("1 to 49") << QList<int>{1, 49} << 49;
        QTest::newRow("25 to its left neighbour") << QList<int>{25, 24} << 24;
        QTest::newRow("away and back") << QList<int>{10, 30, 10} << 10;
    }
    void pressAndReleaseOnDifferentNumbers() {
        QFETCH(QList<int>, path);
        QFETCH(int, added);
        WindowDriver driver;
        Tform1& form = driver.form();
        StringGrid* matrix = form.sg_matrix;
        // A number maps to column (n-1)%7 and row (n-1)/7. For example, 24 gives column 2, row 3.
        const auto centre = [&](int n) {
            return WindowDriver::cellCentre(matrix, (n - 1) % 7, (n - 1) / 7);
        };
        QTest::mousePress(matrix, Qt::LeftButton, {}, centre(path.first()));
        for (qsizetype i = 1; i < path.size(); ++i) {
            QTest::mouseMove(matrix, centre(path[i]));
        }
        // Nothing is added while the button is still down.
        QCOMPARE(TipNumbers(form), QList<int>{});
        QTest::mouseRelease(matrix, Qt::LeftButton, {}, centre(path.last()));
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), RowOf({added}));
    }

    // Held outside the matrix, the current cell keeps moving toward the
    // pointer up to the edge; the release there adds the cell it reached.
    void heldOutsideTheMatrixMovesToTheEdge_data() {
        // Each row gives the pressed number, where the pointer is held and the number the current
        // cell stops at.
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QPoint>(
            "pointer");  // relative to the matrix: -1 before, 0 beside, 1 after
        QTest::addColumn<int>("reached");
        QTest::newRow("right") << 3 << QPoint(1, 0) << 7;
        QTest::newRow("below") << 3 << QPoint(0, 1) << 45;
        QTest::newRow("above left") << 25 << QPoint(-1, -1) << 1;
        QTest::newRow("below left") << 25 << QPoint(-1, 1) << 43;
    }
    void heldOutsideTheMatrixMovesToTheEdge() {
        QFETCH(int, pressed);
        QFETCH(QPoint, pointer);
        QFETCH(int, reached);
        WindowDriver driver;
        Tform1& form = driver.form();
        StringGrid* matrix = form.sg_matrix;
        const QPoint start = WindowDriver::cellCentre(matrix, (pressed - 1) % 7, (pressed - 1) / 7);
        // A direction of -1 puts the pointer 30 pixels before the low edge and +1 puts it 30
        // pixels past the high edge. A direction of 0 keeps the pressed cell's coordinate. For 25
        // above left, the pointer is at (-30, -30).
        const auto outside = [&](int direction, int low, int middle, int high) {
            return direction < 0 ? low - 30 : direction > 0 ? high + 30 : middle;
        };
        const QPoint away(outside(pointer.x(), 0, start.x(), matrix->width()),
                          outside(pointer.y(), 0, start.y(), matrix->height()));

        QTest::mousePress(matrix, Qt::LeftButton, {}, start);
        QTest::mouseMove(matrix, away);
        // After a fixed 200 ms wait, QTRY_COMPARE keeps polling until the current cell reaches the
        // edge or its timeout runs out.
        QTest::qWait(200);
        QTRY_COMPARE(CurrentNumber(matrix), reached);
        // Reaching the edge adds nothing until the release.
        QCOMPARE(TipNumbers(form), QList<int>{});
        QTest::mouseRelease(matrix, Qt::LeftButton, {}, away);
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), RowOf({reached}));
        QVERIFY(StartFollowsTip(form));
    }

    // Only the left button chooses a number; the others move the focus.
    void otherButtonsOnlyTakeTheFocus_data() {
        // Each row gives whether to click the matrix or the tip row, and the button to use, stored
        // as int.
        QTest::addColumn<bool>("inMatrix");
        QTest::addColumn<int>("button");
        QTest::newRow("right button in the matrix") << true << int{Qt::RightButton};
        QTest::newRow("middle button in the matrix") << true << int{Qt::MiddleButton};
        QTest::newRow("right button in the tip row") << false << int{Qt::RightButton};
    }
    void otherButtonsOnlyTakeTheFocus() {
        QFETCH(bool, inMatrix);
        QFETCH(int, button);
        WindowDriver driver;
        Tform1& form = driver.form();
        // An empty tip would take the matrix number; a full one has numbers to remove.
        if (!inMatrix) {
            // Seed 3 makes Zufall fill six numbers, so the tip row has something a wrong click
            // could remove.
            form.random().Seed(3);
            driver.click(form.b_zufall);
        }
        // Moving the focus elsewhere first means the later focus check proves the click moved it.
        form.b_close->setFocus(Qt::TabFocusReason);
        const QStringList before = WindowDriver::rowTexts(form.sg_tipp);
        StringGrid* grid = inMatrix ? form.sg_matrix : form.sg_tipp;
        // Cell 3,0 is the number 4 in the matrix and the fourth number in the tip row.
        const QPoint p = WindowDriver::cellCentre(grid, 3, 0);
        QTest::mouseClick(grid, static_cast<Qt::MouseButton>(button), {}, p);
        QCOMPARE(QApplication::focusWidget(), grid);
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), before);
        QVERIFY(StartFollowsTip(form));
    }

    // Every key that moves the matrix's current cell adds the number it
    // lands on; a key that cannot move it adds nothing.
    void keysInTheMatrix_data() {
        // The matrix's current cell starts on 1 and a landing number is added. In "until
        // complete", the first six Rights add 2 to 7 and the seventh hits the edge; Down and Left
        // then land on 14 and 13, which a full tip refuses.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("tip");
        QTest::newRow("Right") << QList<int>{Qt::Key_Right} << QList<int>{2};
        QTest::newRow("Down") << QList<int>{Qt::Key_Down} << QList<int>{8};
        QTest::newRow("Left at the edge") << QList<int>{Qt::Key_Left} << QList<int>{};
        QTest::newRow("Up at the edge") << QList<int>{Qt::Key_Up} << QList<int>{};
        QTest::newRow("Home in the first column") << QList<int>{Qt::Key_Home} << QList<int>{};
        QTest::newRow("End") << QList<int>{Qt::Key_End} << QList<int>{7};
        QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown} << QList<int>{43};
        QTest::newRow("Tab only leaves") << QList<int>{Qt::Key_Tab} << QList<int>{};
        QTest::newRow("back onto 1") << QList<int>{Qt::Key_Down, Qt::Key_Up} << QList<int>{1, 8};
        QTest::newRow("until complete")
            << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right,
                          Qt::Key_Right, Qt::Key_Right, Qt::Key_Down,  Qt::Key_Left}
            << QList<int>{2, 3, 4, 5, 6, 7};
    }
    void keysInTheMatrix() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, tip);
        WindowDriver driver;
        Tform1& form = driver.form();
        // A fresh window has the matrix focused, which these key presses rely on.
        QCOMPARE(QApplication::focusWidget(), form.sg_matrix);
        for (const int key : keys) {
            TypeKey(key);
            QVERIFY(StartFollowsTip(form));
        }
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), RowOf(tip));
    }

    // A notch toward the user (negative) moves one row down, so -1 goes from 1 to 8. In "down and
    // back up", the upward notch lands on 8, already in the tip; in "until complete", the six
    // upward notches add nothing.
    void wheelInTheMatrix_data() {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QList<int>>("notches");
        QTest::addColumn<QList<int>>("tip");
        QTest::newRow("one toward the user") << true << QList<int>{-1} << QList<int>{8};
        QTest::newRow("three toward the user") << true << QList<int>{-3} << QList<int>{8, 15, 22};
        QTest::newRow("away at the top") << true << QList<int>{1} << QList<int>{};
        QTest::newRow("down and back up") << true << QList<int>{-2, 1} << QList<int>{8, 15};
        QTest::newRow("until complete")
            << true << QList<int>{-6, 6} << QList<int>{8, 15, 22, 29, 36, 43};
        QTest::newRow("without the focus") << false << QList<int>{-2} << QList<int>{};
    }
    void wheelInTheMatrix() {
        QFETCH(bool, focused);
        QFETCH(QList<int>, notches);
        QFETCH(QList<int>, tip);
        WindowDriver driver;
        Tform1& form = driver.form();
        if (!focused) {
            form.b_close->setFocus(Qt::TabFocusReason);
        }
        // Each list entry is one wheel call that may carry several notches.
        for (const int n : notches) {
            WindowDriver::wheel(form.sg_matrix, n);
            QVERIFY(StartFollowsTip(form));
        }
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), RowOf(tip));
    }

    // Clicked tip cells, by column, and the indexes of the random tip's
    // numbers that remain.
    void clicksInTheTipRow_data() {
        // Removing a number packs the rest to the left. In "same cell twice", column 2 first
        // removes index 2 and then the former index 3, which has moved there. In "last cell again,
        // now empty", the second click finds column 5 empty and changes nothing.
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("first") << QList<int>{0} << QList<int>{1, 2, 3, 4, 5};
        QTest::newRow("middle") << QList<int>{2} << QList<int>{0, 1, 3, 4, 5};
        QTest::newRow("last") << QList<int>{5} << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("same cell twice") << QList<int>{2, 2} << QList<int>{0, 1, 4, 5};
        QTest::newRow("last cell again, now empty")
            << QList<int>{5, 5} << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("all six") << QList<int>{0, 0, 0, 0, 0, 0} << QList<int>{};
        QTest::newRow("emptied cell, then the one before")
            << QList<int>{5, 5, 4} << QList<int>{0, 1, 2, 3};
    }
    void clicksInTheTipRow() {
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, kept);
        WindowDriver driver;
        Tform1& form = driver.form();
        // Seed 11 gives a repeatable random tip, which is read back from the window rather than
        // written out.
        form.random().Seed(11);
        driver.click(form.b_zufall);
        const QList<int> before = TipNumbers(form);
        QCOMPARE(before.size(), 6);
        for (const int column : columns) {
            WindowDriver::clickCell(form.sg_tipp, column, 0);
            QVERIFY(StartFollowsTip(form));
        }
        QList<int> expected;
        // The expected tip is built from the kept indexes into the tip read before the clicks.
        for (const int i : kept) {
            expected << before[i];
        }
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), RowOf(expected));
    }

    // Each row gives the tip built beforehand and an empty column to click, always the first
    // column after the numbers.
    void clickOnAnEmptyTipCellChangesNothing_data() {
        QTest::addColumn<QList<int>>("tip");
        QTest::addColumn<int>("column");
        QTest::newRow("empty tip") << QList<int>{} << 0;
        QTest::newRow("three numbers") << QList<int>{5, 9, 30} << 3;
        QTest::newRow("five numbers") << QList<int>{1, 2, 3, 4, 5} << 5;
    }
    void clickOnAnEmptyTipCellChangesNothing() {
        QFETCH(QList<int>, tip);
        QFETCH(int, column);
        WindowDriver driver;
        Tform1& form = driver.form();
        // The tip is built by matrix clicks, which sort it.
        for (const int n : tip) {
            driver.clickNumber(n);
        }
        WindowDriver::clickCell(form.sg_tipp, column, 0);
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), RowOf(tip));
        // None of these tips has six numbers, so Start stays disabled.
        QVERIFY(!form.b_start->isEnabled());
    }

    // The second press of a double click is no click.
    void doubleClickOnATipCellRemovesOneNumber_data() {
        QTest::addColumn<int>("column");
        QTest::newRow("first") << 0;
        QTest::newRow("fourth") << 3;
        QTest::newRow("last") << 5;
    }
    void doubleClickOnATipCellRemovesOneNumber() {
        QFETCH(int, column);
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(23);
        driver.click(form.b_zufall);
        QList<int> expected = TipNumbers(form);
        // A double click must remove exactly the one number at its column.
        expected.removeAt(column);
        WindowDriver::doubleClickCell(form.sg_tipp, column, 0);
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), RowOf(expected));
        QVERIFY(!form.b_start->isEnabled());
    }

    // The current cell starts in the first column and stays in its column
    // when a number is removed, so it then shows the next higher one.
    void keysInTheTipRow_data() {
        // Each row gives the keys and the indexes of the random tip's numbers that remain. In
        // "Right, Right", the second Right lands on the number that moved into column 2, so
        // indexes 1 and 3 go. In "End twice", the second End stays on the now-empty last cell and
        // removes nothing.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("Right") << QList<int>{Qt::Key_Right} << QList<int>{0, 2, 3, 4, 5};
        QTest::newRow("Right, Right")
            << QList<int>{Qt::Key_Right, Qt::Key_Right} << QList<int>{0, 2, 4, 5};
        QTest::newRow("Right, Left")
            << QList<int>{Qt::Key_Right, Qt::Key_Left} << QList<int>{2, 3, 4, 5};
        QTest::newRow("End") << QList<int>{Qt::Key_End} << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("End, Home")
            << QList<int>{Qt::Key_End, Qt::Key_Home} << QList<int>{1, 2, 3, 4};
        QTest::newRow("End twice")
            << QList<int>{Qt::Key_End, Qt::Key_End} << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("End, then Left onto a number")
            << QList<int>{Qt::Key_End, Qt::Key_Left} << QList<int>{0, 1, 2, 3};
        QTest::newRow("Left at the edge")
            << QList<int>{Qt::Key_Left} << QList<int>{0, 1, 2, 3, 4, 5};
        QTest::newRow("Up and Down in one row")
            << QList<int>{Qt::Key_Up, Qt::Key_Down} << QList<int>{0, 1, 2, 3, 4, 5};
    }
    void keysInTheTipRow() {
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, kept);
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(37);
        driver.click(form.b_zufall);
        const QList<int> before = TipNumbers(form);
        // A right-button press gives the tip row the focus without removing a number, as the next
        // two checks confirm.
        FocusWithRightButton(form.sg_tipp);
        QCOMPARE(QApplication::focusWidget(), form.sg_tipp);
        QCOMPARE(TipNumbers(form), before);
        for (const int key : keys) {
            TypeKey(key);
            QVERIFY(StartFollowsTip(form));
        }
        QList<int> expected;
        for (const int i : kept) {
            expected << before[i];
        }
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), RowOf(expected));
    }

    void wheelInTheTipRowDoesNothing() {
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(41);
        driver.click(form.b_zufall);
        const QStringList before = WindowDriver::rowTexts(form.sg_tipp);
        FocusWithRightButton(form.sg_tipp);
        QCOMPARE(QApplication::focusWidget(), form.sg_tipp);
        // Four wheel calls of both signs and sizes must all leave the tip unchanged.
        for (const int n : {-1, 1, -3, 3}) {
            WindowDriver::wheel(form.sg_tipp, n);
        }
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), before);
        QVERIFY(form.b_start->isEnabled());
    }

    // Each row gives a seed and the tip clicked beforehand, from empty to complete, which Zufall
    // replaces.
    void zufallFillsSixAscendingNumbers_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QList<int>>("before");
        QTest::newRow("empty tip") << quint64{1} << QList<int>{};
        QTest::newRow("partial tip") << quint64{2} << QList<int>{3, 4};
        QTest::newRow("complete tip") << quint64{3} << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("another seed") << quint64{987654321} << QList<int>{49};
    }
    void zufallFillsSixAscendingNumbers() {
        QFETCH(quint64, seed);
        QFETCH(QList<int>, before);
        WindowDriver driver;
        Tform1& form = driver.form();
        for (const int n : before) {
            driver.clickNumber(n);
        }
        form.random().Seed(seed);
        // Three rounds from one seeded generator, each checked on its own.
        for (int round = 0; round < 3; ++round) {
            driver.click(form.b_zufall);
            const QStringList cells = WindowDriver::rowTexts(form.sg_tipp);
            int previous = 0;
            for (const QString& cell : cells) {
                bool isNumber = false;
                const int n = cell.toInt(&isNumber);
                // A cell must be plain decimal text equal to its own round trip, so empty text,
                // "07" or " 7" all fail.
                QVERIFY2(isNumber && QString::number(n) == cell, qPrintable(cells.join(u' ')));
                // Strictly increasing from 0 means distinct numbers from 1 to 49.
                QVERIFY2(n > previous && n <= 49, qPrintable(cells.join(u' ')));
                previous = n;
            }
            QVERIFY(form.b_start->isEnabled());
        }
    }

    // The shown draw stays; only the tip it is compared against changes.
    void zufallKeepsTheShownDraw() {
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(5);
        driver.click(form.b_zufall);
        // One draw is run so there is a draw and supplementary number to keep.
        driver.start(QStringLiteral("1"));
        const QStringList draw = WindowDriver::rowTexts(form.sg_ziehung);
        const QString supplementary = form.e_zusatz->text();
        QVERIFY(!draw.contains(QString()));
        QVERIFY(!supplementary.isEmpty());

        driver.click(form.b_zufall);
        QCOMPARE(WindowDriver::rowTexts(form.sg_ziehung), draw);
        QCOMPARE(form.e_zusatz->text(), supplementary);
        QCOMPARE(TipNumbers(form).size(), 6);
        QVERIFY(form.b_start->isEnabled());
    }

    // List items 0, 2, 4 and 6, named by their texts.
    void checkBoxPressTogglesAndLocksTheCount_data() {
        QTest::addColumn<int>("item");
        QTest::newRow("3 Richtige") << 0;
        QTest::newRow("5 Richtige") << 2;
        QTest::newRow("3 Richtige + Zz.") << 4;
        QTest::newRow("5 Richtige + Zz.") << 6;
    }
    void checkBoxPressTogglesAndLocksTheCount() {
        QFETCH(int, item);
        WindowDriver driver;
        Tform1& form = driver.form();
        CheckListBox* list = form.clb;
        // The item is scrolled into view before its box is pressed, and the check after confirms
        // it.
        ScrollListTo(list, item);
        QCOMPARE(list->topIndex(), item);

        PressBox(list, item);
        QVERIFY(list->isChecked(item));
        QVERIFY(!form.se_oft->isEnabled());
        // While locked, the field shows "1".
        QCOMPARE(form.se_oft->text(), QStringLiteral("1"));

        PressBox(list, item);
        QVERIFY(!list->isChecked(item));
        QVERIFY(form.se_oft->isEnabled());
        for (int i = 0; i < list->count(); ++i) {
            QVERIFY(!list->isChecked(i));
        }
    }

    // Each row gives an item and whether its box is checked before the text is pressed.
    void pressOnTheTextOnlySelects_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("checked");
        QTest::newRow("unchecked first item") << 0 << false;
        QTest::newRow("unchecked 6 Richtige") << 3 << false;
        QTest::newRow("checked 4 Richtige") << 1 << true;
    }
    void pressOnTheTextOnlySelects() {
        QFETCH(int, item);
        QFETCH(bool, checked);
        WindowDriver driver;
        Tform1& form = driver.form();
        CheckListBox* list = form.clb;
        ScrollListTo(list, item);
        if (checked) {
            PressBox(list, item);
            // Clearing the current index after the box press makes the text press the one that
            // must select the item.
            list->setCurrentIndex(-1);
        }
        PressText(list, item);
        QCOMPARE(list->currentIndex(), item);
        QCOMPARE(list->isChecked(item), checked);
        // A press on the text leaves the check state, and with it the field's lock, as it was.
        QCOMPARE(form.se_oft->isEnabled(), !checked);
    }

    // Each press of a double click on the box toggles.
    void doubleClickOnACheckBoxTogglesTwice_data() {
        QTest::addColumn<bool>("checked");
        QTest::newRow("from unchecked") << false;
        QTest::newRow("from checked") << true;
    }
    void doubleClickOnACheckBoxTogglesTwice() {
        QFETCH(bool, checked);
        WindowDriver driver;
        Tform1& form = driver.form();
        CheckListBox* list = form.clb;
        const int item = 2;
        ScrollListTo(list, item);
        if (checked) {
            PressBox(list, item);
        }
        // The spy counts every clickCheck emission during the double click.
        QSignalSpy toggles(list, &CheckListBox::clickCheck);
        QList<bool> fieldEnabledAtToggle;
        connect(list, &CheckListBox::clickCheck, this,
                [&] { fieldEnabledAtToggle << form.se_oft->isEnabled(); });

        const QPoint box = list->checkBoxRect(item).center();
        QWidget* viewport = list->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, box);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, box);
        // The hand-built MouseButtonDblClick takes the place of the second press, as Qt delivers
        // it.
        QMouseEvent second(QEvent::MouseButtonDblClick, box, viewport->mapToGlobal(box),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &second);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, box);

        QCOMPARE(toggles.count(), 2);
        // The field followed each toggle; the connection above runs after the window's.
        QCOMPARE(fieldEnabledAtToggle, (QList<bool>{checked, !checked}));
        QCOMPARE(list->isChecked(item), checked);
        QCOMPARE(form.se_oft->isEnabled(), !checked);
    }

    void spaceTogglesTheSelectedItem() {
        WindowDriver driver;
        Tform1& form = driver.form();
        CheckListBox* list = form.clb;
        const int item = 4;
        ScrollListTo(list, item);
        // Pressing the text selects the item and gives the list the focus, which Space needs.
        PressText(list, item);
        QCOMPARE(QApplication::focusWidget(), list);
        QVERIFY(!list->isChecked(item));

        TypeKey(Qt::Key_Space);
        QVERIFY(list->isChecked(item));
        QVERIFY(!form.se_oft->isEnabled());
        TypeKey(Qt::Key_Space);
        QVERIFY(!list->isChecked(item));
        QVERIFY(form.se_oft->isEnabled());
    }

    // The field stays locked while any target is left checked.
    void twoTargetsKeepTheCountLocked_data() {
        // The flag chooses whether the item checked first is unchecked first.
        QTest::addColumn<bool>("firstUncheckedFirst");
        QTest::newRow("unchecked in the order checked") << true;
        QTest::newRow("unchecked in reverse") << false;
    }
    void twoTargetsKeepTheCountLocked() {
        QFETCH(bool, firstUncheckedFirst);
        WindowDriver driver;
        Tform1& form = driver.form();
        CheckListBox* list = form.clb;
        const int first = 0;
        const int second = 3;
        // Item 0 is pressed without scrolling; item 3 is scrolled into view first.
        PressBox(list, first);
        ScrollListTo(list, second);
        PressBox(list, second);
        QVERIFY(list->isChecked(first) && list->isChecked(second));
        QVERIFY(!form.se_oft->isEnabled());

        const int uncheckFirst = firstUncheckedFirst ? first : second;
        const int uncheckLast = firstUncheckedFirst ? second : first;
        ScrollListTo(list, uncheckFirst);
        PressBox(list, uncheckFirst);
        QVERIFY(!list->isChecked(uncheckFirst));
        QVERIFY(!form.se_oft->isEnabled());
        ScrollListTo(list, uncheckLast);
        PressBox(list, uncheckLast);
        QVERIFY(!list->isChecked(uncheckLast));
        QVERIFY(form.se_oft->isEnabled());
        // No tip was entered, so Start stays disabled whatever the targets do.
        QVERIFY(!form.b_start->isEnabled());
    }
};

// QTEST_MAIN builds the application object and runs the slots of TipTest.
QTEST_MAIN(TipTest)
#include "tip_test.moc"
