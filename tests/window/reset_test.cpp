// "Neu", the draw-count field's readings, "?" and "Exit".
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "logic/random.h"
#include "support/window_driver.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

namespace {

// Runs the event loop until the program would end, or fails after 5 s.
int ExecWithDeadline() {
    // The single-shot timer ends the loop with code 1 after 5000 ms. A test that expects 0 then
    // fails instead of hanging if closing the window never ends the loop.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    deadline.start(5000);
    // Returns the code given to exit: 1 from the deadline, or 0 expected when the window closes.
    return QApplication::exec();
}

}  // namespace

class ResetTest : public QObject {
    Q_OBJECT

private slots:
    // The about box's caption is compared with this name below.
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Quorx")); }

    void neuAfterASeriesCompactsAndEmptiesButKeepsTheOldCounts() {
        WindowDriver driver;
        Tform1& form = driver.form();
        driver.click(form.b_zufall);
        driver.start(QStringLiteral("1"));
        driver.start(QStringLiteral("250"));
        // A series makes the window 445 high; Neu brings it back to 222 outside and 197 inside.
        QCOMPARE(form.outerHeight(), 445);
        // Cells are read as column, row: column 1, row 0 holds the draw count "250".
        const QString oldCount = form.sg_ausgabe->cell(1, 0);
        const QString oldShare = form.sg_ausgabe->cell(2, 3);
        QCOMPARE(oldCount, QStringLiteral("250"));

        driver.click(form.b_neu);
        QCOMPARE(form.outerHeight(), 222);
        QCOMPARE(form.height(), 197);
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), QStringList(6, QString()));
        QCOMPARE(WindowDriver::rowTexts(form.sg_ziehung), QStringList(6, QString()));
        QCOMPARE(form.e_zusatz->text(), QString());
        QCOMPARE(form.Label2->text(), QStringLiteral("Ziehungen"));
        QCOMPARE(form.se_oft->text(), QStringLiteral("1"));
        QVERIFY(!form.b_start->isEnabled());
        QVERIFY(form.pgb->isHidden());
        QVERIFY(form.clb->isVisible() && form.l_stop->isVisible() && form.sg_matrix->isVisible());
        // Out of sight, but still there.
        QCOMPARE(form.sg_ausgabe->cell(1, 0), oldCount);
        QCOMPARE(form.sg_ausgabe->cell(2, 3), oldShare);
        QCOMPARE(form.sg_ausgabe->cell(0, 0), QStringLiteral("Ziehungen"));
    }

    void neuAfterASingleDrawRestoresTheStatusLabel() {
        WindowDriver driver;
        Tform1& form = driver.form();
        driver.click(form.b_zufall);
        driver.start(QStringLiteral("1"));
        QVERIFY(form.Label2->text().contains(QStringLiteral("Treffer")));
        driver.click(form.b_neu);
        QCOMPARE(form.Label2->text(), QStringLiteral("Ziehungen"));
        // The label must be resized to fit its restored text.
        QCOMPARE(form.Label2->size(), form.Label2->sizeHint());
    }

    void neuUnchecksTheTargetAndEnablesTheField() {
        WindowDriver driver;
        Tform1& form = driver.form();
        // Checking the first box disables the draw-count field, as the next two checks show.
        QTest::mousePress(form.clb->viewport(), Qt::LeftButton, {},
                          form.clb->checkBoxRect(0).center());
        QVERIFY(form.clb->isChecked(0));
        QVERIFY(!form.se_oft->isEnabled());
        // Putting 77 into the disabled field lets the checks below show that Neu sets the value
        // back to 1.
        form.se_oft->setText(QStringLiteral("77"));
        driver.click(form.b_neu);
        for (int i = 0; i < form.clb->count(); ++i) {
            QVERIFY(!form.clb->isChecked(i));
        }
        QVERIFY(form.se_oft->isEnabled());
        QCOMPARE(form.se_oft->value(), 1);
    }

    void neuReseedsTheGenerator() {
        WindowDriver driver;
        driver.form().random().Seed(12345);
        // A copy of the seeded generator state; after Neu the generator must no longer equal it.
        const quorx::TRandom seeded = driver.form().random();
        driver.click(driver.form().b_neu);
        QVERIFY(!(driver.form().random() == seeded));
    }

    // The field's value at Start: what it reads, and what focus loss makes of it.
    void theDrawCountFieldAtStart_data() {
        // typed is what goes into the field before Start, and shownAfter is its text once the
        // focus has left. outerHeight tells a single draw (222) from a series (445). "0" and "-5"
        // are rewritten to "1", while "2.5", "+" and a value past the int range stay as typed but
        // run one draw.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAfter");
        QTest::addColumn<int>("outerHeight");
        QTest::newRow("empty: a single draw, stays empty") << ""
                                                           << "" << 222;
        QTest::newRow("zero becomes one") << "0"
                                          << "1" << 222;
        QTest::newRow("negative becomes one") << "-5"
                                              << "1" << 222;
        QTest::newRow("a fraction reads as one") << "2.5"
                                                 << "2.5" << 222;
        QTest::newRow("a lone sign reads as one") << "+"
                                                  << "+" << 222;
        QTest::newRow("a series") << "20"
                                  << "20" << 445;
        QTest::newRow("past the int range reads as one") << "99999999999"
                                                         << "99999999999" << 222;
    }
    void theDrawCountFieldAtStart() {
        QFETCH(QString, typed);
        QFETCH(QString, shownAfter);
        QFETCH(int, outerHeight);
        WindowDriver driver;
        Tform1& form = driver.form();
        driver.click(form.b_zufall);
        driver.start(typed);
        QCOMPARE(form.se_oft->text(), shownAfter);
        QCOMPARE(form.outerHeight(), outerHeight);
    }

    // A Start that does not take the focus from the field (a window that
    // lost its activation) still draws within range.
    void startReadsTheNearerBoundWhileTheFieldKeepsTheFocus_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-7";
    }
    void startReadsTheNearerBoundWhileTheFieldKeepsTheFocus() {
        QFETCH(QString, typed);
        WindowDriver driver;
        Tform1& form = driver.form();
        driver.click(form.b_zufall);
        // Typing straight into the field and calling click() directly, rather than going through
        // driver.start, leaves the field holding the focus during Start.
        form.se_oft->setFocus();
        form.se_oft->selectAll();
        QTest::keyClicks(form.se_oft, typed);
        form.b_start->click();
        // One draw, shown: not none, and not four billion.
        QCOMPARE(form.outerHeight(), 222);
        QVERIFY(!form.e_zusatz->text().isEmpty());
        // The text stays as typed because no focus loss has rewritten it.
        QCOMPARE(form.se_oft->text(), typed);
    }

    void theFieldClampsTheLargestIntWhenLeft() {
        WindowDriver driver;
        Tform1& form = driver.form();
        form.se_oft->setFocus();
        form.se_oft->selectAll();
        QTest::keyClicks(form.se_oft, QStringLiteral("2147483647"));
        // The field takes the int maximum while typing; the value only changes once the focus
        // leaves.
        QCOMPARE(form.se_oft->value(), 2147483647);
        QTest::keyClick(form.se_oft, Qt::Key_Tab);
        // On Tab the maximum is clamped to one below it, 2147483646.
        QCOMPARE(form.se_oft->text(), QStringLiteral("2147483646"));
    }

    void theAboutBoxShowsTwoLinesAndOneButton() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QString text;
        QString caption;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::Information;
        QRect geometry;
        bool modal = false;
        // The modal box blocks the click below; the zero-delay timer fires inside the box's loop,
        // reads the box and closes it.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A failing QVERIFY here only returns from the lambda; the checks after the click then
            // fail on the empty values.
            QVERIFY(box);
            text = box->text();
            caption = box->windowTitle();
            icon = box->icon();
            modal = box->isModal();
            geometry = box->frameGeometry();
            for (const QAbstractButton* b : box->buttons()) {
                buttons << b->text();
            }
            // Enter presses the one button.
            QTest::keyClick(box, Qt::Key_Return);
        });
        // Returns once the Return key sent by the timer has closed the box.
        driver.click(form.Button1);
        QCOMPARE(caption, QStringLiteral("Quorx"));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QVERIFY(modal);
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].trimmed(),
                 QStringLiteral(
                     "Also wenn ich eines gelernt habe, dann ist es, dass Quorx Abzocke ist."));
        QCOMPARE(lines[1].trimmed(),
                 QStringLiteral("Dieses Programm darf jeder modifizieren, wie er will."));
        const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // The box's centre must lie within 2 pixels (Manhattan distance) of the centre of the
        // primary screen's available area.
        QVERIFY((geometry.center() - screenCentre).manhattanLength() <= 2);
        // The window is as it was.
        QVERIFY(form.isVisible());
        QCOMPARE(form.outerHeight(), 222);
        // No modal widget may remain after the box is closed.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void escapeClosesTheAboutBox() {
        WindowDriver driver;
        bool shown = false;
        // Escape must close the box even though its one button is OK.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            shown = box != nullptr;
            if (box) {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        driver.click(driver.form().Button1);
        QVERIFY(shown);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Closing the one window ends the event loop, and with it the program.
    void exitEndsTheEventLoop() {
        WindowDriver driver;
        // The click is queued, so it runs inside the loop that ExecWithDeadline starts.
        QTimer::singleShot(0, [&] { driver.click(driver.form().b_close); });
        // 0 means the loop ended because the window closed, not at the deadline, which returns 1.
        QCOMPARE(ExecWithDeadline(), 0);
        QVERIFY(!driver.form().isVisible());
    }

    void theCloseBoxEndsTheEventLoopToo() {
        WindowDriver driver;
        // Calling close() directly acts like the window's own close box.
        QTimer::singleShot(0, [&] { driver.form().close(); });
        QCOMPARE(ExecWithDeadline(), 0);
        QVERIFY(!driver.form().isVisible());
    }
};

// Runs every private slot of ResetTest under a QApplication that QTEST_MAIN creates.
QTEST_MAIN(ResetTest)
#include "reset_test.moc"
