// The window as a screen reader reads it: every control named in German,
// the matrix cells with their states in words, matching their colours.

// Interfaces are reached through chains of calls that each may return
// null; a test that gets one fails at its comparison, so the compiler's
// guess at a null dereference only gets in the way here.
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>

#include "support/window_driver.h"
#include "widgets/access/accessibility.h"
#include "widgets/access/announcement.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

namespace {

// The words of each matrix colour.
QString WordsOfColour(const QColor& colour) {
    const std::map<QRgb, QString> words = {
        {qRgb(255, 0, 0), QStringLiteral("Treffer")},
        {qRgb(255, 255, 0), QStringLiteral("Niete")},
        {qRgb(128, 128, 128), QStringLiteral("Tipp")},
        {qRgb(0, 255, 0), QStringLiteral("Zusatztreffer")},
        {qRgb(128, 0, 128), QStringLiteral("Zusatzflop")},
        {qRgb(192, 192, 192), QString()},
    };
    const auto found = words.find(colour.rgb());
    return found == words.end() ? QStringLiteral("?") : found->second;
}

QString Name(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString Description(quorx::widgets::StringGrid* grid, int column, int row) {
    return QAccessible::queryAccessibleInterface(grid)
        ->tableInterface()
        ->cellAt(row, column)
        ->text(QAccessible::Description);
}

// The tip row's numbers as the screen reader phrases give them.
QString TipNumbers(const Tform1& form) {
    QStringList numbers = WindowDriver::rowTexts(form.sg_tipp);
    numbers.removeAll(QString());
    return numbers.join(QStringLiteral(", "));
}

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
            {form.l_loading, QStringLiteral("Loading...")},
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
        QCOMPARE(QAccessible::queryAccessibleInterface(form.clb)->child(4)->text(QAccessible::Name),
                 QStringLiteral("3 Richtige + Zz."));
        // The label's name follows its text.
        driver.click(form.b_zufall);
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
                const QString expected = words.isEmpty()
                                             ? QString::number(n)
                                             : QStringLiteral("%1, %2").arg(n).arg(words);
                QCOMPARE(MatrixCellName(form, n), expected);
                coloured += words.isEmpty() || words == QStringLiteral("Tipp") ? 0 : 1;
            }
            QCOMPARE(coloured, 7);
        }
        // Each drawn number says whether it is a hit of the tip shown now.
        QAccessibleTableInterface* drawRow =
            QAccessible::queryAccessibleInterface(form.sg_ziehung)->tableInterface();
        const QStringList tip = WindowDriver::rowTexts(form.sg_tipp);
        for (int i = 0; i < 6; ++i) {
            const QString number = form.sg_ziehung->cell(i, 0);
            QCOMPARE(drawRow->cellAt(0, i)->text(QAccessible::Name),
                     number + (tip.contains(number) ? QStringLiteral(", Treffer")
                                                    : QStringLiteral(", Niete")));
        }
    }

    void stopTargetToggleRunsTheCheckHandler() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(form.clb)->child(2);
        QVERIFY(!item->state().checked);
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(item->state().checked);
        QVERIFY(form.clb->isChecked(2));
        QVERIFY(!form.se_oft->isEnabled());
        item->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(form.se_oft->isEnabled());
    }

    // The window reads as a window with its title; the label beneath the
    // matrix as its own text, and only while a run has the matrix hidden.
    void windowAndHiddenLabel() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quorx"));
        QAccessibleInterface* loading = QAccessible::queryAccessibleInterface(form.l_loading);
        QCOMPARE(loading->role(), QAccessible::StaticText);
        QVERIFY(loading->state().invisible);
        form.sg_matrix->hide();
        QVERIFY(!loading->state().invisible);
        form.sg_matrix->show();
        QVERIFY(loading->state().invisible);
    }

    // The count field is a spin field with its value, and says what it
    // counts as while empty; it and the supplementary box read their whole
    // text (Qt's own line edit has Orca drop the last character), and the
    // box tells no selection, which would read as a choice.
    void fieldsReadTheirWholeValue() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QAccessibleInterface* count = QAccessible::queryAccessibleInterface(form.se_oft);
        QCOMPARE(count->role(), QAccessible::SpinBox);
        form.se_oft->setText(QStringLiteral("1000"));
        QCOMPARE(count->valueInterface()->currentValue().toInt(), 1000);
        QCOMPARE(count->valueInterface()->maximumValue().toInt(), 2147483646);
        int start = -1;
        int end = -1;
        QCOMPARE(count->textInterface()->textAtOffset(3, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("1000"));
        QCOMPARE(end, 4);
        count->valueInterface()->setCurrentValue(17);
        QCOMPARE(form.se_oft->text(), QStringLiteral("17"));
        QCOMPARE(count->text(QAccessible::Description), form.se_oft->accessibleDescription());
        form.se_oft->clear();
        QCOMPARE(count->text(QAccessible::Description), QStringLiteral("leer, zählt als 1"));

        driver.click(form.b_zufall);
        driver.start(QStringLiteral("1"));
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.e_zusatz);
        QVERIFY(box->state().readOnly);
        const QString shown = form.e_zusatz->text();
        QCOMPARE(box->textInterface()->text(0, box->textInterface()->characterCount()), shown);
        // Every character lies in a run of attributes: Orca leaves out those
        // in empty runs, which Qt's own line edit gives.
        for (int offset = 0; offset < shown.size(); ++offset) {
            box->textInterface()->attributes(offset, &start, &end);
            QVERIFY(start <= offset && offset < end);
        }
        form.e_zusatz->setFocus(Qt::TabFocusReason);
        QVERIFY(form.e_zusatz->hasSelectedText());
        QCOMPARE(box->textInterface()->selectionCount(), 0);
    }

    // What the current cell of the matrix and of the tip row says after
    // its text: as the focus enters, the whole and how the keys work; after
    // a move what it did to the tip, the number it removed named.
    void matrixAndTipRowSayWhatEachMoveDid() {
        WindowDriver driver;
        Tform1& form = driver.form();
        const QString matrixKeys = form.sg_matrix->accessibleDescription();
        const QString tipKeys = form.sg_tipp->accessibleDescription();
        QVERIFY(tipKeys.startsWith(QStringLiteral("Pfeiltasten, Pos1, Ende und Klick nehmen")));
        form.b_neu->setFocus(Qt::TabFocusReason);
        form.sg_matrix->setFocus(Qt::TabFocusReason);
        QCOMPARE(Description(form.sg_matrix, 0, 0),
                 QStringLiteral("1 nicht im Tipp, Tipp leer. ") + matrixKeys);
        QTest::keyClick(form.sg_matrix, Qt::Key_Right);
        QCOMPARE(Description(form.sg_matrix, 1, 0), QStringLiteral("2 im Tipp, 1 von 6"));
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(form.sg_matrix, Qt::Key_Right);
        }
        QCOMPARE(Description(form.sg_matrix, 6, 0),
                 QStringLiteral("7 im Tipp, 6 von 6, Start bereit"));
        QTest::keyClick(form.sg_matrix, Qt::Key_Down);
        QCOMPARE(Description(form.sg_matrix, 6, 1),
                 QStringLiteral("14 nicht im Tipp, 6 von 6, Start bereit"));

        // Entered from a button, the tip's numbers were just read as its row.
        form.b_neu->setFocus(Qt::TabFocusReason);
        form.sg_tipp->setFocus(Qt::TabFocusReason);
        QCOMPARE(Description(form.sg_tipp, 0, 0),
                 QStringLiteral("6 von 6, Start bereit. ") + tipKeys);
        const struct {
            Qt::Key key;
            int column;
            QString said;
        } moves[] = {
            {Qt::Key_Right, 1,
             QStringLiteral("3 aus dem Tipp, Tipp: 2, 4, 5, 6, 7, 5 von 6, Start gesperrt")},
            {Qt::Key_End, 5, QStringLiteral("leer, Tipp: 2, 4, 5, 6, 7, 5 von 6, Start gesperrt")},
            {Qt::Key_Left, 4,
             QStringLiteral("7 aus dem Tipp, leer, Tipp: 2, 4, 5, 6, 4 von 6, Start gesperrt")},
            {Qt::Key_Home, 0,
             QStringLiteral("2 aus dem Tipp, Tipp: 4, 5, 6, 3 von 6, Start gesperrt")},
        };
        for (const auto& move : moves) {
            QTest::keyClick(form.sg_tipp, move.key);
            QCOMPARE(form.sg_tipp->currentColumn(), move.column);
            QCOMPARE(Description(form.sg_tipp, move.column, 0), move.said);
        }
        // Entered from the draw row, the row is not read again: the numbers
        // come with the rest.
        form.sg_ziehung->setFocus(Qt::TabFocusReason);
        form.sg_tipp->setFocus(Qt::TabFocusReason);
        QCOMPARE(Description(form.sg_tipp, 0, 0),
                 QStringLiteral("Tipp: 4, 5, 6, 3 von 6, Start gesperrt. ") + tipKeys);

        // Empty, the row says so and where numbers come from.
        driver.click(form.b_neu);
        form.sg_tipp->setFocus(Qt::TabFocusReason);
        QCOMPARE(Description(form.sg_tipp, 0, 0),
                 QStringLiteral("Tipp leer; Zahlen kommen aus dem Zahlenfeld oder mit Zufall"));
        QTest::keyClick(form.sg_tipp, Qt::Key_Right);
        QCOMPARE(Description(form.sg_tipp, 1, 0), QStringLiteral("Tipp leer"));
    }

    // The draw row says the draw as the focus enters it, the numbers left
    // out where its row was just read; a move says the number alone.
    void drawRowSaysTheDrawOnEntry() {
        WindowDriver driver;
        Tform1& form = driver.form();
        const QString keys = form.sg_ziehung->accessibleDescription();
        form.b_close->setFocus(Qt::TabFocusReason);
        form.sg_ziehung->setFocus(Qt::TabFocusReason);
        QCOMPARE(Description(form.sg_ziehung, 0, 0),
                 QStringLiteral("Keine Einzelziehung; Start mit Anzahl 1 zieht eine"));
        QTest::keyClick(form.sg_ziehung, Qt::Key_Right);
        QCOMPARE(Description(form.sg_ziehung, 1, 0), QStringLiteral("Keine Einzelziehung"));

        driver.click(form.b_zufall);
        driver.start(QStringLiteral("1"));
        const QString outcome =
            QStringLiteral("%1, Zusatzzahl %2").arg(form.Label2->text(), form.e_zusatz->text());
        form.b_close->setFocus(Qt::TabFocusReason);
        form.sg_ziehung->setFocus(Qt::TabFocusReason);
        QCOMPARE(Description(form.sg_ziehung, 1, 0), outcome + QStringLiteral(". ") + keys);
        QTest::keyClick(form.sg_ziehung, Qt::Key_Right);
        QCOMPARE(Description(form.sg_ziehung, 2, 0), QString());
        form.sg_tipp->setFocus(Qt::TabFocusReason);
        form.sg_ziehung->setFocus(Qt::TabFocusReason);
        const QStringList drawn = WindowDriver::rowTexts(form.sg_ziehung);
        QCOMPARE(Description(form.sg_ziehung, 2, 0),
                 QStringLiteral("%1, gezogen %2, Zusatzzahl %3. %4")
                     .arg(form.Label2->text(), drawn.join(QStringLiteral(", ")),
                          form.e_zusatz->text(), keys));
    }

    // Entering the result table says whose result it holds, and when the
    // compact window hides it; each count and share says its row and column.
    void resultTableSaysWhoseResultItHolds() {
        WindowDriver driver;
        Tform1& form = driver.form();
        const QString keys = form.sg_ausgabe->accessibleDescription();
        const auto enter = [&form] {
            form.b_close->setFocus(Qt::TabFocusReason);
            form.sg_ausgabe->setFocus(Qt::TabFocusReason);
        };
        enter();
        QCOMPARE(Description(form.sg_ausgabe, 0, 0), QStringLiteral("Noch keine Serie. ") + keys);

        driver.click(form.b_zufall);
        driver.start(QStringLiteral("10"));
        enter();
        QCOMPARE(Description(form.sg_ausgabe, 0, 0),
                 QStringLiteral("Ergebnis der letzten Serie mit 10 Ziehungen. ") + keys);
        QTest::keyClick(form.sg_ausgabe, Qt::Key_Right);
        QTest::keyClick(form.sg_ausgabe, Qt::Key_Down);
        QCOMPARE(Description(form.sg_ausgabe, 1, 1), QStringLiteral("3 Treffer, Anzahl"));
        QAccessibleTableCellInterface* count =
            QAccessible::queryAccessibleInterface(form.sg_ausgabe)
                ->tableInterface()
                ->cellAt(1, 2)
                ->tableCellInterface();
        QCOMPARE(count->columnHeaderCells().first()->text(QAccessible::Name),
                 QStringLiteral("Anteil"));
        QCOMPARE(count->rowHeaderCells().first()->text(QAccessible::Name),
                 QStringLiteral("3 Treffer"));

        // A single draw after the series: the table, out of sight, still
        // holds the series.
        driver.start(QStringLiteral("1"));
        enter();
        QCOMPARE(Description(form.sg_ausgabe, 1, 1),
                 QStringLiteral("3 Treffer, Anzahl. Ergebnis der letzten Serie mit 10 Ziehungen, "
                                "zurzeit nicht zu sehen. ") +
                     keys);
    }

    // Each stop target says its place in the list and the list's name; the
    // list without a selected target says how many it has.
    void stopTargetsSayTheirPlace() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form.clb);
        const QString keys = form.clb->accessibleDescription();
        QCOMPARE(list->text(QAccessible::Description),
                 QStringLiteral("7 Trefferklassen, keine gewählt. ") + keys);
        QCOMPARE(list->child(4)->text(QAccessible::Description),
                 QStringLiteral("5 von 7 in Ziehen bis"));
        form.clb->setCurrentIndex(2);
        form.clb->setFocus(Qt::TabFocusReason);
        QCOMPARE(list->child(2)->text(QAccessible::Description),
                 QStringLiteral("3 von 7 in Ziehen bis. ") + keys);
        QTest::keyClick(form.clb, Qt::Key_Down);
        QCOMPARE(list->child(3)->text(QAccessible::Description),
                 QStringLiteral("4 von 7 in Ziehen bis"));
        QCOMPARE(list->text(QAccessible::Description), keys);
    }

    // After each command what it did is announced: the new tip, the draw,
    // the end of a series, the reset; and a stop target only when it turns
    // the draw count off or on.
    void commandsAreAnnounced() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(form.clb);
        const auto toggle = [&](int item) {
            list->child(item)->actionInterface()->doAction(
                QAccessibleActionInterface::toggleAction());
        };
        const auto saysTheDraw = [&form] {
            return quorx::widgets::LastAnnouncement(&form).startsWith(form.Label2->text() +
                                                                      QStringLiteral(", gezogen "));
        };
        driver.click(form.b_zufall);
        QCOMPARE(quorx::widgets::LastAnnouncement(&form),
                 QStringLiteral("Neuer Tipp: %1, Start bereit").arg(TipNumbers(form)));
        driver.start(QStringLiteral("1"));
        QVERIFY(saysTheDraw());
        driver.start(QStringLiteral("25"));
        QCOMPARE(quorx::widgets::LastAnnouncement(&form),
                 QStringLiteral("Serie beendet: 25 Ziehungen, Ergebnis in der Ergebnistabelle"));
        // A single draw after a series says the draw again.
        driver.start(QStringLiteral("1"));
        QVERIFY(saysTheDraw());
        // A series to a target says the draws it made, not the count.
        form.se_oft->setText(QStringLiteral("1000"));
        toggle(0);
        driver.click(form.b_start);
        QCOMPARE(quorx::widgets::LastAnnouncement(&form),
                 QStringLiteral("Serie beendet: %1 Ziehungen, Ergebnis in der Ergebnistabelle")
                     .arg(form.sg_ausgabe->cell(1, 0)));
        toggle(0);

        toggle(4);
        QCOMPARE(
            quorx::widgets::LastAnnouncement(&form),
            QStringLiteral("3 Richtige + Zz. ausgewählt, Anzahl der Ziehungen nicht verfügbar"));
        toggle(0);  // the field stays off: nothing new
        QCOMPARE(
            quorx::widgets::LastAnnouncement(&form),
            QStringLiteral("3 Richtige + Zz. ausgewählt, Anzahl der Ziehungen nicht verfügbar"));
        toggle(0);
        toggle(4);
        QCOMPARE(quorx::widgets::LastAnnouncement(&form),
                 QStringLiteral(
                     "3 Richtige + Zz. nicht ausgewählt, Anzahl der Ziehungen wieder verfügbar"));
        toggle(2);
        driver.click(form.b_neu);
        QCOMPARE(quorx::widgets::LastAnnouncement(&form),
                 QStringLiteral("Alles zurückgesetzt: Tipp leer, Start gesperrt, Ziehen bis: "
                                "nichts angehakt, Anzahl der Ziehungen wieder verfügbar, 1"));
        // The reset turned the field on again; the next target says so.
        toggle(2);
        QCOMPARE(quorx::widgets::LastAnnouncement(&form),
                 QStringLiteral("5 Richtige ausgewählt, Anzahl der Ziehungen nicht verfügbar"));
        toggle(2);
        driver.click(form.b_neu);
        QCOMPARE(quorx::widgets::LastAnnouncement(&form),
                 QStringLiteral("Alles zurückgesetzt: Tipp leer, Start gesperrt, Ziehen bis: "
                                "nichts angehakt, Anzahl der Ziehungen 1"));
    }

    // A step at a bound changes nothing, and an emptied count shows no
    // value: a screen reader would say nothing or the minimum, so both are
    // announced.
    void theCountAtItsBoundsAndEmptyIsAnnounced() {
        WindowDriver driver;
        Tform1& form = driver.form();
        form.se_oft->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form.se_oft, Qt::Key_Down);
        QCOMPARE(quorx::widgets::LastAnnouncement(&form), QStringLiteral("1, kleinster Wert"));
        form.se_oft->setText(QStringLiteral("2147483646"));
        QTest::keyClick(form.se_oft, Qt::Key_Up);
        QCOMPARE(quorx::widgets::LastAnnouncement(&form),
                 QStringLiteral("2147483646, größter Wert"));
        form.se_oft->selectAll();
        QTest::keyClick(form.se_oft, Qt::Key_Backspace);
        QCOMPARE(quorx::widgets::LastAnnouncement(&form),
                 QStringLiteral("Anzahl der Ziehungen leer, zählt als 1"));
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
