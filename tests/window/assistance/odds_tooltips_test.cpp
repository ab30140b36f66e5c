// The odds as tooltips over the stop targets and the result table: texts
// from the logic's counting, only on hover, and nothing else changes.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "support/gestures.h"
#include "support/paint_watcher.h"
#include "support/window_driver.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

using quorx::test::Hover;
using quorx::test::PaintWatcher;
using quorx::test::ShownToolTip;

class OddsToolTipsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        // Hide the tooltip and wait for it to go, so a leftover one cannot satisfy the next test's
        // wait for a tooltip to show.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void stopTargetsShowTheirChance_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("firstLine");
        // The separator argument sets the decimal mark ("60,9" against "0.0001%"); thousands are
        // grouped by no-break spaces, U+00A0, with either separator.
        QTest::newRow("3 Richtige") << "," << 0 << "Chance je Ziehung: 1 zu 60,9 (1,6419%)";
        QTest::newRow("6 Richtige, point")
            << "." << 3
            << QStringLiteral("Chance je Ziehung: 1 zu 13\u00a0983\u00a0816 (unter 0.0001%)");
        QTest::newRow("4 Richtige + Zz.")
            << "," << 5 << QStringLiteral("Chance je Ziehung: 1 zu 22\u00a0196,5 (0,0045%)");
    }

    void stopTargetsShowTheirChance() {
        QFETCH(QString, separator);
        QFETCH(int, item);
        QFETCH(QString, firstLine);
        WindowDriver driver(separator);
        Tform1& form = driver.form();
        // One item shows at a time: scroll it in, as the user would.
        form.clb->setCurrentIndex(item);
        // The picture is grabbed after scrolling, so the comparison below sees only what the hover
        // might change.
        const QImage scrolled = driver.grab();
        Hover(form.clb->viewport(), form.clb->itemRect(item).center());
        QTRY_VERIFY(QToolTip::isVisible());
        const QStringList lines = ShownToolTip().split(QLatin1Char('\n'));
        // Only the first line is compared whole; the other two are checked by their fixed start or
        // end, which leaves their numbers open.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), firstLine);
        QVERIFY(lines.at(1).endsWith(QStringLiteral(" möglichen Ziehungen")));
        QVERIFY(lines.at(2).startsWith(QStringLiteral("Im Mittel zum ersten Mal nach ")));
        // The window itself shows what it showed before the hover.
        QCOMPARE(driver.grab(), scrolled);
        QVERIFY(!form.clb->isChecked(item));
        QVERIFY(form.se_oft->isEnabled());
    }

    void resultRowsShowTheExpectedShareAndCount() {
        WindowDriver driver(QStringLiteral(","));
        Tform1& form = driver.form();
        driver.click(form.b_zufall);
        driver.start(QStringLiteral("1000"));
        // The count cell reads 1000 before any hover, so the picture taken next is of the finished
        // run.
        QCOMPARE(form.sg_ausgabe->cell(1, 0), QStringLiteral("1000"));
        const QImage after = driver.grab();
        // Both count columns of row 1 carry the same text: 1.6419% of 1000 draws is 16.419, shown
        // with the comma separator as "16,42".
        for (const int column : {1, 2}) {
            Hover(form.sg_ausgabe, form.sg_ausgabe->cellRect(column, 1).center());
            QTRY_COMPARE(ShownToolTip(),
                         QStringLiteral("Erwarteter Anteil: 1,6419%\n"
                                        "Erwartete Anzahl bei 1\u00a0000 Ziehungen: 16,42"));
        }
        Hover(form.sg_ausgabe, form.sg_ausgabe->cellRect(2, 7).center());
        QTRY_VERIFY(ShownToolTip().startsWith(QStringLiteral("Erwarteter Anteil: unter 0,0001%")));
        // The labels have none.
        Hover(form.sg_ausgabe, form.sg_ausgabe->cellRect(0, 1).center());
        // Waiting until no tooltip shows also confirms that the hover over column 0 hid the
        // earlier tooltip.
        QTRY_VERIFY(!QToolTip::isVisible());
        QCOMPARE(driver.grab(), after);
    }

    // While a run lasts the window shows nothing new: a hover that reaches
    // it meanwhile (at the "Loading..." paint before the draws, at each
    // move of the bar during them) shows no tooltip. After the run it does.
    void noToolTipWhileARunLasts_data() {
        QTest::addColumn<bool>("withTarget");
        QTest::newRow("series") << false;
        QTest::newRow("until a stop target") << true;
    }
    void noToolTipWhileARunLasts() {
        QFETCH(bool, withTarget);
        WindowDriver driver;
        Tform1& form = driver.form();
        driver.click(form.b_zufall);
        int hovers = 0;
        QStringList shown;
        // The lambda is called from paints during the run. It hovers both places that show
        // tooltips and records any tooltip that appears, so one lambda covers both items and both
        // paint sources.
        const auto hoverAll = [&] {
            ++hovers;
            Hover(form.clb->viewport(), form.clb->itemRect(0).center());
            Hover(form.sg_ausgabe, form.sg_ausgabe->cellRect(1, 0).center());
            if (QToolTip::isVisible()) {
                shown << QToolTip::text();
            }
        };
        {
            // The watchers live only in this block, so the hover after the run does not set
            // hoverAll off again.
            const PaintWatcher loading(form.l_loading, hoverAll);
            const PaintWatcher bar(form.pgb, hoverAll);
            if (withTarget) {
                // Pressing item 0's box makes it a stop target for the run that b_start begins.
                QTest::mousePress(form.clb->viewport(), Qt::LeftButton, {},
                                  form.clb->checkBoxRect(0).center());
                driver.click(form.b_start);
            } else {
                driver.start(QStringLiteral("1000"));
            }
        }
        // Each call stands for a paint: the test requires a series of 1000 draws to repaint at
        // least 100 times, and a run to a stop target to repaint at least once.
        QVERIFY(hovers >= (withTarget ? 1 : 100));
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QStringLiteral(" | "))));
        // With the run over, the same hover must show a tooltip, so the empty list above cannot
        // come from hovers that never worked.
        Hover(form.clb->viewport(), form.clb->itemRect(0).center());
        QTRY_VERIFY(QToolTip::isVisible());
    }
};

QTEST_MAIN(OddsToolTipsTest)
#include "odds_tooltips_test.moc"
