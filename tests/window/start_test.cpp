// "Start": the single draw, series with and without a stop target, the
// result table, and what the window shows while a run blocks it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "logic/random.h"
#include "logic/result_rows.h"
#include "support/draw_forecast.h"
#include "support/paint_watcher.h"
#include "support/window_driver.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

using quorx::widgets::CheckListBox;

namespace {

using quorx::test::Draw;
using quorx::test::Forecast;
using quorx::test::TipAgainst;

// Counts the drawn numbers that are in the tip. The supplementary number is weighed separately by
// ResultRow.
int Hits(const std::set<int>& tip, const Draw& draw) {
    return static_cast<int>(std::count_if(draw.numbers.begin(), draw.numbers.end(),
                                          [&](int n) { return tip.count(n) != 0; }));
}

// The result row a draw counts in (1 to 7), if any.
std::optional<int> ResultRow(const std::set<int>& tip, const Draw& draw) {
    const int hits = Hits(tip, draw);
    const bool supplementary = tip.count(draw.supplementary) != 0;
    // Fewer than three hits never count: two hits with the supplementary, for instance, give no
    // row. Six hits with the supplementary in the tip give none either.
    if (hits < 3 || (hits == 6 && supplementary)) {
        return std::nullopt;
    }
    if (hits == 6) {
        return 7;
    }
    // Rows pair up by hits, plain before supplementary: 3 gives 1, 3 + Zz. gives 2, 4 gives 3, 4 +
    // Zz. gives (4 - 3) * 2 + 2 = 4, 5 gives 5, and 5 + Zz. gives 6.
    return (hits - 3) * 2 + (supplementary ? 2 : 1);
}

// Indexed like the result table's rows, so counts[r] is the number row r must show; rows 1 to 7
// are ResultRow's values.
struct Outcome {
    std::array<std::uint32_t, 8> counts{};  // row 0: the draws made
};

// A std::set yields its numbers in ascending order, so the slots hold the tip sorted. Slots beyond
// the set's size stay zero from the value-initialisation.
quorx::TTip TipOf(const std::set<int>& numbers) {
    quorx::TTip tip{};
    std::size_t slot = 0;
    for (const int n : numbers) {
        tip[slot++] = static_cast<std::uint8_t>(n);
    }
    return tip;
}

// The counts the table must show after a series that stops after `limit`
// draws or at the first draw counted in `stopRow`.
Outcome Expected(Forecast& forecast, const std::set<int>& tip, std::uint32_t limit,
                 std::optional<int> stopRow = std::nullopt) {
    Outcome outcome;
    // Each pass takes one series draw from the caller's forecast, so afterwards that forecast has
    // moved on by counts[0] draws.
    while (outcome.counts[0] < limit) {
        const std::optional<int> row = ResultRow(tip, forecast.nextOfSeries(TipOf(tip)));
        // The draw is counted before the stop check, so the draw that ends the run shows in row 0
        // and in its own row. Rows none, 1, 3 with stopRow 3 give counts[0] = 3, counts[1] = 1,
        // counts[3] = 1.
        ++outcome.counts[0];
        if (row) {
            ++outcome.counts[static_cast<std::size_t>(*row)];
        }
        // Without a stopRow, an engaged row never equals the empty optional, so only the limit
        // ends the loop.
        if (row && row == stopRow) {
            break;
        }
    }
    return outcome;
}

// Empty tip cells are skipped, so a partly filled tip yields a smaller set.
std::set<int> ShownTip(const Tform1& form) {
    std::set<int> tip;
    for (const QString& text : WindowDriver::rowTexts(form.sg_tipp)) {
        if (!text.isEmpty()) {
            tip.insert(text.toInt());
        }
    }
    return tip;
}

// The expected share comes from the program's own PercentText, so this checks that the table uses
// it with the right separator. The literal shares in the tests pin the format itself.
QString Percent(std::uint32_t count, std::uint32_t draws, const char* separator) {
    const quorx::TShortText text = quorx::PercentText(count, draws, separator);
    return QString::fromUtf8(text.View().data(), static_cast<qsizetype>(text.View().size()));
}

// Compares the table's count and share columns with the expected counts.
bool TableShows(const Tform1& form, const Outcome& outcome, const char* separator,
                QString* difference) {
    // Rows 0 to 7 are checked, with the count in column 1 and the share in column 2. Row 0's share
    // is the draws measured against themselves. The first mismatch is described and ends the
    // check.
    for (int row = 0; row < 8; ++row) {
        const std::uint32_t count = outcome.counts[static_cast<std::size_t>(row)];
        const QString countText = QString::number(count);
        const QString shareText = Percent(count, outcome.counts[0], separator);
        if (form.sg_ausgabe->cell(1, row) != countText ||
            form.sg_ausgabe->cell(2, row) != shareText) {
            *difference = QStringLiteral("row %1 shows %2 %3, expected %4 %5")
                              .arg(row)
                              .arg(form.sg_ausgabe->cell(1, row), form.sg_ausgabe->cell(2, row),
                                   countText, shareText);
            return false;
        }
    }
    return true;
}

// The draw row must list the numbers in the forecast's order, and the supplementary field must
// hold the extra number.
bool ShowsSingleDraw(const Tform1& form, const Draw& draw) {
    QStringList expected;
    for (const int n : draw.numbers) {
        expected << QString::number(n);
    }
    return WindowDriver::rowTexts(form.sg_ziehung) == expected &&
           form.e_zusatz->text() == QString::number(draw.supplementary);
}

// Before each press the list is turned by topIndex() - item wheel steps, so the item is scrolled
// to before its box is pressed and released. Items are taken in the given order.
void CheckTargets(CheckListBox* list, const QList<int>& items) {
    for (const int item : items) {
        WindowDriver::wheel(list->viewport(), list->topIndex() - item);
        const QPoint box = list->checkBoxRect(item).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, box);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, box);
    }
}

using quorx::test::PaintWatcher;

// What the window showed at one moment of a run.
struct RunView {
    bool bar;
    bool list;
    bool stopLabel;
    bool matrix;
    friend bool operator==(const RunView&, const RunView&) = default;
};

// isVisible() is also false when a parent is hidden, so each field tells whether the control could
// be seen at that moment.
RunView ViewOf(const Tform1& form) {
    return {form.pgb->isVisible(), form.clb->isVisible(), form.l_stop->isVisible(),
            form.sg_matrix->isVisible()};
}

}  // namespace

// Every test builds its own WindowDriver, so no window state passes from one test to the next.
class StartTest : public QObject {
    Q_OBJECT

private slots:
    // hits < 0: a random tip, checked against the texts shown.
    void singleDraw_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("supplementary");
        QTest::addColumn<QString>("label");
        QTest::newRow("no hit") << quint64{1} << 0 << false << QStringLiteral("0 Treffer");
        QTest::newRow("three hits") << quint64{2} << 3 << false << QStringLiteral("3 Treffer");
        QTest::newRow("six hits") << quint64{3} << 6 << false << QStringLiteral("6 Treffer");
        QTest::newRow("supplementary only")
            << quint64{4} << 0 << true << QStringLiteral("0 Treffer + Zz.");
        QTest::newRow("two and supplementary")
            << quint64{5} << 2 << true << QStringLiteral("2 Treffer + Zz.");
        QTest::newRow("five and supplementary")
            << quint64{6} << 5 << true << QStringLiteral("5 Treffer + Zz.");
        // These rows take the Zufall path. With hits -1 nothing is foreseen, and only the
        // agreement checks below apply.
        for (const quint64 seed : {quint64{7}, quint64{8}, quint64{9}}) {
            QTest::addRow("random tip, seed %llu", seed) << seed << -1 << false << QString();
        }
    }
    void singleDraw() {
        QFETCH(quint64, seed);
        QFETCH(int, hits);
        QFETCH(bool, supplementary);
        QFETCH(QString, label);
        WindowDriver driver;
        Tform1& form = driver.form();
        // The seed comes first, so the forecast and the window's draw start from the same
        // generator state.
        form.random().Seed(seed);
        std::optional<Draw> foreseen;
        if (hits < 0) {
            driver.click(form.b_zufall);
        } else {
            // TipAgainst picks numbers that give exactly the row's hits and supplementary against
            // the foreseen draw. Seed 5, for example, gets two hits with the supplementary,
            // labelled "2 Treffer + Zz.".
            foreseen = Forecast(form.random()).next();
            for (const int n : TipAgainst(*foreseen, hits, supplementary)) {
                driver.clickNumber(n);
            }
        }
        const QStringList tipBefore = WindowDriver::rowTexts(form.sg_tipp);
        driver.start(QStringLiteral("1"));

        // A single draw leaves the window at its compact outer height of 222; a series leaves it
        // at 445.
        QCOMPARE(form.outerHeight(), 222);
        if (foreseen) {
            QVERIFY(ShowsSingleDraw(form, *foreseen));
            QCOMPARE(form.Label2->text(), label);
        }
        // Whatever the draw, the texts shown agree with each other.
        std::set<int> drawn;
        // previous starts at 0, so each text must be a plain integer above the one before it, up
        // to 49. "7" then "12" passes; "07" fails, since number(7) is "7".
        int previous = 0;
        for (const QString& text : WindowDriver::rowTexts(form.sg_ziehung)) {
            const int n = text.toInt();
            QVERIFY2(QString::number(n) == text && n > previous && n <= 49, qPrintable(text));
            previous = n;
            drawn.insert(n);
        }
        // The supplementary text must be a plain integer from 1 to 49 that is not among the six
        // drawn.
        const int z = form.e_zusatz->text().toInt();
        QCOMPARE(QString::number(z), form.e_zusatz->text());
        QVERIFY(z >= 1 && z <= 49 && drawn.count(z) == 0);
        const std::set<int> tip = ShownTip(form);
        const int shownHits = static_cast<int>(
            std::count_if(drawn.begin(), drawn.end(), [&](int n) { return tip.count(n) != 0; }));
        // The label is rebuilt from what is shown. Two drawn tip numbers and a tipped
        // supplementary give "2 Treffer + Zz."; without the supplementary it is " Treffer" alone.
        QCOMPARE(form.Label2->text(),
                 QString::number(shownHits) + (tip.count(z) != 0 ? QStringLiteral(" Treffer + Zz.")
                                                                 : QStringLiteral(" Treffer")));

        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), tipBefore);
        QVERIFY(form.b_start->isEnabled());
        // After the run the bar is hidden again, and the list, the stop label and the matrix are
        // back.
        QCOMPARE(ViewOf(form), (RunView{false, true, true, true}));
        QCOMPARE(form.sg_ausgabe->cell(1, 0), QString());
    }

    // One random sequence runs on from draw to draw.
    void consecutiveDrawsContinueTheSequence() {
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(77);
        driver.click(form.b_zufall);
        // Made after Zufall, so the forecast starts where the random tip left the generator.
        Forecast forecast(form.random());
        for (int i = 0; i < 3; ++i) {
            const Draw draw = forecast.next();
            driver.start(QStringLiteral("1"));
            QVERIFY2(ShowsSingleDraw(form, draw), qPrintable(QStringLiteral("draw %1").arg(i)));
        }
        // The same forecast continues after the three single draws, so the series must go on from
        // there rather than restart the sequence.
        const Outcome outcome = Expected(forecast, ShownTip(form), 250);
        driver.start(QStringLiteral("250"));
        QString difference;
        QVERIFY2(TableShows(form, outcome, ".", &difference), qPrintable(difference));
    }

    void series_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("afterSingleDraw");
        // Count 2 is the smallest series. The two rows after a single draw check that a series
        // clears what that draw showed.
        QTest::newRow("1000") << quint64{10} << 1000 << false;
        QTest::newRow("1000 after a single draw") << quint64{11} << 1000 << true;
        QTest::newRow("2") << quint64{12} << 2 << false;
        QTest::newRow("20000") << quint64{13} << 20000 << true;
    }
    void series() {
        QFETCH(quint64, seed);
        QFETCH(int, count);
        QFETCH(bool, afterSingleDraw);
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(seed);
        driver.click(form.b_zufall);
        if (afterSingleDraw) {
            driver.start(QStringLiteral("1"));
            QVERIFY(!form.e_zusatz->text().isEmpty());
        }
        Forecast forecast(form.random());
        // Worked out before Start, from the generator as Zufall and any single draw left it.
        const Outcome outcome =
            Expected(forecast, ShownTip(form), static_cast<std::uint32_t>(count));
        driver.start(QString::number(count));

        QCOMPARE(form.outerHeight(), 445);
        // A series clears the draw row and the supplementary field, and the label returns to its
        // heading.
        QCOMPARE(WindowDriver::rowTexts(form.sg_ziehung), QStringList(6, QString()));
        QCOMPARE(form.e_zusatz->text(), QString());
        QCOMPARE(form.Label2->text(), QStringLiteral("Ziehungen"));
        QCOMPARE(form.sg_ausgabe->cell(1, 0), QString::number(count));
        QCOMPARE(form.sg_ausgabe->cell(2, 0), QStringLiteral("100%"));
        QString difference;
        QVERIFY2(TableShows(form, outcome, ".", &difference), qPrintable(difference));
        // Row 2 is labelled three hits with the supplementary, matching ResultRow's (3 - 3) * 2 +
        // 2.
        QCOMPARE(form.sg_ausgabe->cell(0, 2), QStringLiteral("3 Treffer mit Zz."));
        QCOMPARE(form.pgb->value(), 100);
        QCOMPARE(ViewOf(form), (RunView{false, true, true, true}));
        // The field keeps the count typed for the series.
        QCOMPARE(form.se_oft->text(), QString::number(count));
    }

    // Tips made so that exactly the listed draws of three have three hits.
    void sharesUseTheDecimalSeparator_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QList<int>>("threeHitDraws");
        QTest::addColumn<QString>("share");
        // Shares carry four decimals: 1 of 3 gives 33.3333%, and 2 of 3 rounds 66.66666 up to
        // 66.6667%.
        QTest::newRow("point, 1 of 3")
            << QStringLiteral(".") << QList<int>{0} << QStringLiteral("33.3333%");
        QTest::newRow("comma, 1 of 3")
            << QStringLiteral(",") << QList<int>{1} << QStringLiteral("33,3333%");
        QTest::newRow("comma, 2 of 3")
            << QStringLiteral(",") << QList<int>{0, 2} << QStringLiteral("66,6667%");
    }
    void sharesUseTheDecimalSeparator() {
        QFETCH(QString, separator);
        QFETCH(QList<int>, threeHitDraws);
        QFETCH(QString, share);
        WindowDriver driver(separator);
        Tform1& form = driver.form();

        // A series' draws depend on the tip only in which numbers they
        // show, not in their class: the first seed whose three draws have
        // three hits exactly where chosen, for the tip 1 to 6. The search
        // leaves the generator seeded with it.
        const std::set<int> tip = {1, 2, 3, 4, 5, 6};
        bool found = false;
        // Every seed is tried afresh. For {0, 2}, draws 0 and 2 must land in row 1 and draw 1 must
        // not. On success the increment still runs, but the generator was seeded in the body and
        // keeps the found seed.
        for (quint64 seed = 1; !found && seed < 200000; ++seed) {
            form.random().Seed(seed);
            Forecast forecast(form.random());
            found = true;
            for (int d = 0; d < 3; ++d) {
                // Row 1 is exactly three hits without the supplementary; three hits with it land
                // in row 2 and do not count here.
                const bool threeHits = ResultRow(tip, forecast.nextOfSeries(TipOf(tip))) == 1;
                found = found && threeHits == threeHitDraws.contains(d);
            }
        }
        QVERIFY(found);
        for (const int n : tip) {
            driver.clickNumber(n);
        }
        driver.start(QStringLiteral("3"));

        QCOMPARE(form.sg_ausgabe->cell(1, 0), QStringLiteral("3"));
        QCOMPARE(form.sg_ausgabe->cell(2, 0), QStringLiteral("100%"));
        // Row 1 counts the chosen draws: 1 for {0}, 2 for {0, 2}.
        QCOMPARE(form.sg_ausgabe->cell(1, 1), QString::number(threeHitDraws.size()));
        QCOMPARE(form.sg_ausgabe->cell(2, 1), share);
        // No six-hit draw is expected among the three, and a zero count shows as a bare "0%"
        // without decimals.
        QCOMPARE(form.sg_ausgabe->cell(2, 7), QStringLiteral("0%"));
    }

    // Items of the list, by index; the checked item lowest in the list
    // decides, and its result row then holds the one draw that ended the run.
    void stopTarget_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<int>("row");
        // Items 0, 1 and 4 stand for rows 1, 3 and 2: three hits, four hits, and three hits with
        // the supplementary.
        QTest::newRow("3 Richtige") << quint64{21} << QList<int>{0} << 1;
        QTest::newRow("4 Richtige") << quint64{22} << QList<int>{1} << 3;
        QTest::newRow("3 Richtige + Zz.") << quint64{23} << QList<int>{4} << 2;
        // Item 1 lies below item 0, so four hits decide the stop, and three-hit draws along the
        // way only count in row 1.
        QTest::newRow("3 and 4 Richtige") << quint64{24} << QList<int>{0, 1} << 3;
        QTest::newRow("4 Richtige and 3 Richtige + Zz.") << quint64{25} << QList<int>{4, 1} << 2;
    }
    void stopTarget() {
        QFETCH(quint64, seed);
        QFETCH(QList<int>, items);
        QFETCH(int, row);
        WindowDriver driver;
        Tform1& form = driver.form();
        // Checking a target disables the draw count field before anything is drawn.
        CheckTargets(form.clb, items);
        QVERIFY(!form.se_oft->isEnabled());
        form.random().Seed(seed);
        driver.click(form.b_zufall);
        Forecast forecast(form.random());
        // The huge limit leaves the stop row as the only end of the forecast series.
        const Outcome outcome = Expected(forecast, ShownTip(form), 999999999, row);

        QList<RunView> paints;
        // Records what was visible each time the loading label painted.
        PaintWatcher watcher(form.l_loading, [&] { paints << ViewOf(form); });
        int barMoves = 0;
        connect(form.pgb, &quorx::widgets::ProgressBar::valueChanged, this, [&] { ++barMoves; });
        driver.click(form.b_start);

        // "Loading..." was painted with the list still in place and no bar.
        QVERIFY(paints.contains(RunView{false, true, true, false}));
        QCOMPARE(barMoves, 0);
        QCOMPARE(ViewOf(form), (RunView{false, true, true, true}));
        QCOMPARE(form.outerHeight(), 445);
        // The stop row holds only the draw that ended the run, since any earlier draw in that row
        // would have ended it sooner.
        QCOMPARE(form.sg_ausgabe->cell(1, row), QStringLiteral("1"));
        QCOMPARE(form.sg_ausgabe->cell(2, 0), QStringLiteral("100%"));
        QString difference;
        QVERIFY2(TableShows(form, outcome, ".", &difference), qPrintable(difference));
        QCOMPARE(form.Label2->text(), QStringLiteral("Ziehungen"));
        QCOMPARE(WindowDriver::rowTexts(form.sg_ziehung), QStringList(6, QString()));
        QVERIFY(!form.se_oft->isEnabled());
        QCOMPARE(form.se_oft->text(), QStringLiteral("1"));
    }

    // While a run without a target lasts, the bar stands in for the list
    // and "Loading..." for the matrix.
    void runShowsProgressAndLoading() {
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(31);
        driver.click(form.b_zufall);
        QList<RunView> paints;
        PaintWatcher watcher(form.l_loading, [&] { paints << ViewOf(form); });
        QList<int> positions;
        QList<RunView> viewsAtMove;
        connect(form.pgb, &quorx::widgets::ProgressBar::valueChanged, this, [&](int value) {
            positions << value;
            viewsAtMove << ViewOf(form);
        });
        driver.start(QStringLiteral("1000"));

        QVERIFY(!paints.isEmpty());
        // The loading label must have painted at least once in the run view: bar shown, and list,
        // stop label and matrix hidden.
        QVERIFY(paints.contains(RunView{true, false, false, false}));
        // A step of a tenth of a position: the bar passes every position once.
        QVERIFY(!positions.isEmpty());
        for (qsizetype i = 1; i < positions.size(); ++i) {
            QCOMPARE(positions[i], positions[i - 1] + 1);
        }
        // The first report is 0 or 1 and the last is 100, in steps of one, so the bar reports at
        // most 101 positions.
        QVERIFY(positions.first() <= 1);
        QCOMPARE(positions.last(), 100);
        // Every move happened with the run view in place, none before it was set up or after it
        // was taken down.
        QCOMPARE(viewsAtMove, QList<RunView>(positions.size(), RunView{true, false, false, false}));
        QCOMPARE(form.pgb->value(), 100);
        QCOMPARE(ViewOf(form), (RunView{false, true, true, true}));
    }

    void loadingLabelLiesBeneathTheMatrix() {
        WindowDriver driver;
        Tform1& form = driver.form();
        const QRect loading = form.l_loading->geometry();
        // The label lies inside the matrix's area, and childAt finds the matrix at its corners and
        // centre, so the matrix covers it while idle.
        QVERIFY(form.sg_matrix->geometry().contains(loading));
        QCOMPARE(form.l_loading->text(), QStringLiteral("Loading..."));
        for (const QPoint& corner : {loading.topLeft(), loading.center(), loading.bottomRight()}) {
            QCOMPARE(form.childAt(corner), form.sg_matrix);
        }
        form.random().Seed(3);
        driver.click(form.b_zufall);
        driver.start(QStringLiteral("10"));
        // After a run of 10 the matrix is again the widget found above the label.
        QVERIFY(form.sg_matrix->isVisible());
        QCOMPARE(form.childAt(loading.center()), form.sg_matrix);
    }

    void seriesThenSingleDrawCompacts() {
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(44);
        driver.click(form.b_zufall);
        driver.start(QStringLiteral("500"));
        QCOMPARE(form.outerHeight(), 445);
        // Foreseen after the series, so the single draw must continue the sequence.
        const Draw draw = Forecast(form.random()).next();
        driver.start(QStringLiteral("1"));
        QCOMPARE(form.outerHeight(), 222);
        QCOMPARE(form.height(), 197);
        QVERIFY(ShowsSingleDraw(form, draw));
        QVERIFY(form.Label2->text().contains(QStringLiteral(" Treffer")));
        // The table keeps the series, out of sight.
        QCOMPARE(form.sg_ausgabe->cell(1, 0), QStringLiteral("500"));
    }

    // What the field reads as a draw count when "Start" takes the focus from it.
    void countsThatMakeASingleDraw_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("emptied") << QString() << QString();
        // Zero and negative counts turn into 1 in the field, while an emptied field and a lone
        // minus stay as typed. All four make a single draw.
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("1");
        QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("1");
        QTest::newRow("lone minus") << QStringLiteral("-") << QStringLiteral("-");
    }
    void countsThatMakeASingleDraw() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(55);
        driver.click(form.b_zufall);
        // A series comes first, so the single draw has an enlarged window to compact and a table
        // whose 300 it must keep.
        driver.start(QStringLiteral("300"));
        QCOMPARE(form.outerHeight(), 445);
        const Draw draw = Forecast(form.random()).next();

        driver.start(typed);
        // Start takes the focus from the field, and that is when the field's text is read.
        QCOMPARE(form.focusWidget(), form.b_start);
        QCOMPARE(form.se_oft->text(), shown);
        QCOMPARE(form.outerHeight(), 222);
        QVERIFY(ShowsSingleDraw(form, draw));
        QCOMPARE(form.sg_ausgabe->cell(1, 0), QStringLiteral("300"));
    }
};

QTEST_MAIN(StartTest)
#include "start_test.moc"
