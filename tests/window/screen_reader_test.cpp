// The window as a screen reader reads it: every control named in German,
// the matrix cells with their states in words, matching their colours.

// Interfaces are reached through chains of calls that each may return
// null; a test that gets one fails at its comparison, so the compiler's
// guess at a null dereference only gets in the way here.
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <map>

#include "widgets/accessibility.h"
#include "widgets/check_list_box.h"
#include "widgets/spin_edit.h"
#include "widgets/string_grid.h"
#include "window_driver.h"

namespace {

// The words of each matrix colour.
QString WordsOfColour(const QColor& colour) {
    // Keys are opaque qRgb values for the six colours a matrix cell can take. Silver maps to no
    // words, so such a cell reads its number alone. Any colour missing here yields "?", which
    // matrixCellsSayTheirStates rejects.
    const std::map<QRgb, QString> words = {
        {qRgb(255, 0, 0), QStringLiteral("Treffer")},
        {qRgb(255, 255, 0), QStringLiteral("Niete")},
        {qRgb(128, 128, 128), QStringLiteral("Tipp")},
        {qRgb(0, 255, 0), QStringLiteral("Zusatztreffer")},
        {qRgb(128, 0, 128), QStringLiteral("Zusatzflop")},
        {qRgb(192, 192, 192), QString()},
    };
    // QColor::rgb() reports the colour with full alpha, as the qRgb keys have it, so only red,
    // green and blue decide the match.
    const auto found = words.find(colour.rgb());
    return found == words.end() ? QStringLiteral("?") : found->second;
}

// Each call asks Qt's accessibility layer afresh for the widget's interface and reads the Name a
// screen reader would announce.
QString Name(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Numbers run row by row, seven to a row. For n = 17 that is row 16 / 7 = 2 and column 16 % 7 = 2;
// for 49 it is row 6, column 6. cellAt takes the row first.
QString MatrixCellName(Tform1& form, int n) {
    return QAccessible::queryAccessibleInterface(form.sg_matrix)
        ->tableInterface()
        ->cellAt((n - 1) / 7, (n - 1) % 7)
        ->text(QAccessible::Name);
}

}  // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { quorx::widgets::InstallAccessibility(); }

    void everyControlHasAGermanName() {
        WindowDriver driver;
        Tform1& form = driver.form();
        // Names are compared exactly, so the stop label's trailing space sets it apart from the
        // list's name. Label2 is checked before any draw has changed its text.
        const std::map<QWidget*, QString> expected = {
            {form.sg_tipp, QStringLiteral("Tipp")},
            {form.sg_ziehung, QStringLiteral("Ziehung")},
            {form.Label2, QStringLiteral("Ziehungen")},
            {form.Button1, QStringLiteral("?")},
            {form.e_zusatz, QStringLiteral("Zusatzzahl")},
            {form.se_oft, QStringLiteral("Anzahl der Ziehungen")},
            {form.l_stop, QStringLiteral("Ziehen bis ")},
            {form.clb, QStringLiteral("Ziehen bis")},
            {form.pgb, QStringLiteral("Fortschritt der Serie")},
            {form.b_zufall, QStringLiteral("Zufall")},
            {form.b_start, QStringLiteral("Start")},
            {form.b_neu, QStringLiteral("Neu")},
            {form.b_close, QStringLiteral("Exit")},
            {form.l_loading, QStringLiteral("Ziehungen laufen")},
            {form.sg_matrix, QStringLiteral("Zahlenfeld")},
            {form.sg_ausgabe, QStringLiteral("Ergebnistabelle")},
        };
        for (const auto& [widget, name] : expected) {
            QCOMPARE(Name(widget), name);
        }
        for (QWidget* grid :
             {static_cast<QWidget*>(form.sg_tipp), static_cast<QWidget*>(form.sg_ziehung),
              static_cast<QWidget*>(form.sg_matrix), static_cast<QWidget*>(form.sg_ausgabe)}) {
            QCOMPARE(QAccessible::queryAccessibleInterface(grid)->role(), QAccessible::Table);
            QVERIFY(!QAccessible::queryAccessibleInterface(grid)
                         ->text(QAccessible::Description)
                         .isEmpty());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(form.clb)->role(), QAccessible::List);
        // Index 4, the fifth entry, is the target of three hits with the supplementary number.
        QCOMPARE(QAccessible::queryAccessibleInterface(form.clb)->child(4)->text(QAccessible::Name),
                 QStringLiteral("3 Richtige + Zz."));
        // The label's name follows its text.
        driver.click(form.b_zufall);
        // A single draw replaces the label's text with a hit count such as "2 Treffer", and the
        // accessible name must follow that new text.
        driver.start(QStringLiteral("1"));
        QCOMPARE(Name(form.Label2), form.Label2->text());
        QVERIFY(Name(form.Label2).contains(QStringLiteral("Treffer")));
    }

    void matrixCellsSayTheirStates() {
        WindowDriver driver;
        Tform1& form = driver.form();
        for (int n = 1; n <= 49; ++n) {
            QCOMPARE(MatrixCellName(form, n), QString::number(n));
        }
        // Tipping marks only the chosen cells: 17 gains ", Tipp", while 18, never clicked, keeps
        // its bare number.
        for (const int n : {17, 3, 25}) {
            driver.clickNumber(n);
        }
        QCOMPARE(MatrixCellName(form, 17), QStringLiteral("17, Tipp"));
        QCOMPARE(MatrixCellName(form, 18), QStringLiteral("18"));

        // After single draws every cell says what its colour shows; a few
        // draws see hits, misses and both kinds of supplementary number.
        driver.click(form.b_zufall);
        for (int draw = 0; draw < 5; ++draw) {
            driver.start(QStringLiteral("1"));
            int coloured = 0;
            for (int n = 1; n <= 49; ++n) {
                const QString words = WordsOfColour(driver.matrixColour(n));
                QVERIFY2(words != QStringLiteral("?"), qPrintable(QString::number(n)));
                // The expected name is built from the colour: silver gives "18", any other colour
                // "n, words", for example "17, Tipp".
                const QString expected = words.isEmpty()
                                             ? QString::number(n)
                                             : QStringLiteral("%1, %2").arg(n).arg(words);
                QCOMPARE(MatrixCellName(form, n), expected);
                // Silver and tip cells are left out. The seven counted are the six drawn numbers
                // and the supplementary one, whatever their hit state.
                coloured += words.isEmpty() || words == QStringLiteral("Tipp") ? 0 : 1;
            }
            QCOMPARE(coloured, 7);
        }
        // The draw row's cells read their numbers.
        QAccessibleTableInterface* drawRow =
            QAccessible::queryAccessibleInterface(form.sg_ziehung)->tableInterface();
        // The grid's own cell() takes the column first, and the table interface takes the row
        // first.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(drawRow->cellAt(0, i)->text(QAccessible::Name), form.sg_ziehung->cell(i, 0));
        }
    }

    void stopTargetToggleRunsTheCheckHandler() {
        WindowDriver driver;
        Tform1& form = driver.form();
        // Item 2 starts unchecked. A toggle from a screen reader must check it and disable the
        // draw count field, as a click does.
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(form.clb)->child(2);
        QVERIFY(!item->state().checked);
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(item->state().checked);
        QVERIFY(form.clb->isChecked(2));
        QVERIFY(!form.se_oft->isEnabled());
        // The second toggle unchecks the only checked target, which enables the field again.
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(form.se_oft->isEnabled());
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
