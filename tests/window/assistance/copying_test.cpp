// Ctrl+C in the tip row, the draw row and the result table.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include "support/window_driver.h"
#include "widgets/controls/string_grid.h"

class CopyingTest : public QObject {
    Q_OBJECT

private slots:
    void tipAndDrawRowsCopyTheirNumbers() {
        WindowDriver driver;
        Tform1& form = driver.form();
        // The numbers are clicked as 30, 4, 12 but are expected on the clipboard as 4, 12, 30: the
        // copy follows the row's cells, which hold them in ascending order.
        for (const int n : {30, 4, 12}) {
            driver.clickNumber(n);
        }
        // Focus is given as a Tab would give it, so the grid holds the keyboard when the copy keys
        // arrive.
        form.sg_tipp->setFocus(Qt::TabFocusReason);
        QTest::keySequence(form.sg_tipp, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4\t12\t30"));
        // Copying is no move: the tip stays as it was.
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), QStringList({"4", "12", "30", "", "", ""}));

        driver.click(form.b_zufall);
        driver.start(QStringLiteral("1"));
        form.sg_ziehung->setFocus(Qt::TabFocusReason);
        QTest::keySequence(form.sg_ziehung, QKeySequence::Copy);
        // The draw is not known in advance, so the clipboard is checked against the row's own
        // texts joined by tabs.
        QCOMPARE(QApplication::clipboard()->text(),
                 WindowDriver::rowTexts(form.sg_ziehung).join(QLatin1Char('\t')));
    }

    void resultTableCopiesAsTabSeparatedRows() {
        WindowDriver driver(QStringLiteral(","));
        Tform1& form = driver.form();
        driver.click(form.b_zufall);
        driver.start(QStringLiteral("8"));
        form.sg_ausgabe->setFocus(Qt::TabFocusReason);
        // This picture is taken before the copy; the one taken after must match it, so copying
        // changes nothing the window shows.
        const QImage before = driver.grab();
        QTest::keySequence(form.sg_ausgabe, QKeySequence::Copy);
        // Exactly 8 parts means the rows are joined by newlines with none after the last; a
        // trailing newline would leave a ninth, empty part.
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.at(0), QStringLiteral("Ziehungen\t8\t100%"));
        for (int row = 0; row < 8; ++row) {
            QCOMPARE(lines.at(row),
                     QStringLiteral("%1\t%2\t%3")
                         .arg(form.sg_ausgabe->cell(0, row), form.sg_ausgabe->cell(1, row),
                              form.sg_ausgabe->cell(2, row)));
        }
        QCOMPARE(driver.grab(), before);
    }

    // The matrix is no place to copy from: its keys stay its own.
    void matrixLeavesTheClipboardAlone() {
        WindowDriver driver;
        Tform1& form = driver.form();
        // A known text set beforehand shows whether the copy keys wrote anything.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keySequence(form.sg_matrix, QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("vorher"));
        // The six tip cells stay empty, so the keys put no number there either.
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), QStringList({"", "", "", "", "", ""}));
    }
};

QTEST_MAIN(CopyingTest)
#include "copying_test.moc"
