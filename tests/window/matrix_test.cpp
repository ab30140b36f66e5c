// The colours of the number matrix: each number painted in the state the
// tip row, the draw row and the supplementary box give it, and the number
// written on it.
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <set>

#include "logic/random.h"
#include "support/colours.h"
#include "support/draw_forecast.h"
#include "support/grid_cells.h"
#include "support/pixels.h"
#include "support/window_driver.h"
#include "widgets/controls/string_grid.h"

using quorx::widgets::StringGrid;

namespace {

using quorx::test::Draw;
using quorx::test::Drawn;
using quorx::test::Forecast;
using quorx::test::kBlack;
using quorx::test::kGray;
using quorx::test::kLime;
using quorx::test::kPurple;
using quorx::test::kRed;
using quorx::test::kSilver;
using quorx::test::kYellow;

// Maps number n to its cell in a grid seven columns wide, filled row by row: column (n-1)%7, row
// (n-1)/7. For example, 17 gives column 2, row 2, and 49 gives column 6, row 6.
QRect CellOf(const StringGrid* matrix, int n) {
    return matrix->cellRect((n - 1) % 7, (n - 1) / 7);
}

// Collects the numbers in a row's non-empty cells. Empty cells are skipped, so a partly filled tip
// gives fewer than six entries, and repeated texts collapse into one entry.
std::set<int> NumbersIn(const StringGrid* row) {
    std::set<int> numbers;
    for (const QString& text : WindowDriver::rowTexts(row)) {
        if (!text.isEmpty()) {
            numbers.insert(text.toInt());
        }
    }
    return numbers;
}

// The colour each number must have for the texts the window shows.
QColor ExpectedColour(const Tform1& form, int n) {
    // The order of the checks sets the precedence: the supplementary wins over the draw row, and
    // the draw row wins over the plain tip. So a tip number that is also the supplementary is
    // expected lime, not red or gray.
    const std::set<int> tip = NumbersIn(form.sg_tipp);
    const std::set<int> drawn = NumbersIn(form.sg_ziehung);
    const QString supplementaryText = form.e_zusatz->text();
    const bool inTip = tip.count(n) != 0;
    // The isEmpty guard keeps any number from being taken for the supplementary before a draw has
    // filled the field.
    if (!supplementaryText.isEmpty() && supplementaryText.toInt() == n) {
        return inTip ? kLime : kPurple;
    }
    if (drawn.count(n) != 0) {
        return inTip ? kRed : kYellow;
    }
    return inTip ? kGray : kSilver;
}

// Every cell against the texts shown; the differences as text.
QString MismatchedCells(WindowDriver& driver) {
    QStringList differences;
    // The colours are indexed by the number itself, 1 to 49, so index 0 is never read here.
    const auto colours = driver.matrixColours();
    for (int n = 1; n <= 49; ++n) {
        const QColor shown = colours[static_cast<std::size_t>(n)];
        const QColor expected = ExpectedColour(driver.form(), n);
        // Every differing cell is collected rather than stopping at the first one. One failure
        // message then lists all wrong numbers, joined by "; ".
        if (shown != expected) {
            differences << QStringLiteral("%1 is %2, expected %3")
                               .arg(n)
                               .arg(shown.name(), expected.name());
        }
    }
    return differences.join(QStringLiteral("; "));
}

// Counts the cells whose shown colour is any of the given colours, so passing several colours
// counts their union. For example, the four draw colours together total 7 after one draw: six
// drawn numbers plus the supplementary.
int CountColour(WindowDriver& driver, std::initializer_list<QColor> colours) {
    int count = 0;
    const auto shownColours = driver.matrixColours();
    for (int n = 1; n <= 49; ++n) {
        const QColor shown = shownColours[static_cast<std::size_t>(n)];
        count += std::find(colours.begin(), colours.end(), shown) != colours.end() ? 1 : 0;
    }
    return count;
}

QImage MatrixImage(const Tform1& form) {
    // Converting to RGB32 lets pixel colours compare directly with the colour constants. A device
    // pixel ratio of 1 makes the image's logical size its pixel size, so cellRect rectangles are
    // used as pixel rectangles.
    QImage image = form.sg_matrix->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// Clicks a tip of `hits` drawn numbers, the supplementary number if asked,
// and numbers the draw does not touch.
void ClickTipAgainst(WindowDriver& driver, const Draw& draw, int hits, bool supplementary) {
    // The first `hits` drawn numbers go into the tip, so hits must be between 0 and the size of
    // the draw's number list.
    std::vector<int> tip(draw.numbers.begin(), draw.numbers.begin() + hits);
    if (supplementary) {
        tip.push_back(draw.supplementary);
    }
    // Fills the tip up to six from 49 downwards, skipping drawn numbers and the supplementary, so
    // these fillers can only ever show gray. With hits 2 and no supplementary, the tip is two
    // drawn numbers plus the four highest numbers that are neither drawn nor the supplementary.
    for (int n = 49; tip.size() < 6; --n) {
        if (!Drawn(draw, n) && n != draw.supplementary) {
            tip.push_back(n);
        }
    }
    // Each tip number is entered by clicking its matrix cell, as a user would.
    for (const int n : tip) {
        driver.clickNumber(n);
    }
}

}  // namespace

class MatrixTest : public QObject {
    Q_OBJECT

private slots:
    void freshWindowIsSilverWithBlackNumbersAndFocusOnOne() {
        WindowDriver driver;
        Tform1& form = driver.form();
        // A fresh window gives the matrix the focus.
        QCOMPARE(QApplication::focusWidget(), form.sg_matrix);
        const QImage image = MatrixImage(form);
        const auto colours = driver.matrixColours();
        for (int n = 1; n <= 49; ++n) {
            QCOMPARE(colours[static_cast<std::size_t>(n)], kSilver);
            // Each cell must hold some black pixels: its number written in black over the silver
            // fill.
            QVERIFY2(quorx::test::CountPixels(image, CellOf(form.sg_matrix, n), kBlack) > 0,
                     qPrintable(QString::number(n)));
        }
        // The focus rectangle: dots along the inside edge of number 1,
        // every other pixel dark, and nowhere else.
        const QRect one = CellOf(form.sg_matrix, 1);
        const QRect two = CellOf(form.sg_matrix, 2);
        // The offsets are relative to cell 1's top-left corner. They run along its bottom edge and
        // the lower half of its right edge, one pixel in from the ends.
        QList<QPoint> edge;
        for (int x = 1; x < one.width() - 1; ++x) {
            edge << QPoint(x, one.height() - 1);
        }
        for (int y = one.height() / 2; y < one.height() - 1; ++y) {
            edge << QPoint(one.width() - 1, y);
        }
        for (const QPoint& offset : edge) {
            const QColor onOne = image.pixelColor(one.topLeft() + offset);
            // Dots sit where x+y is even, so the pattern alternates along both edges. A dot counts
            // as dark below lightness 64, and a gap must show the silver fill.
            const bool dot = (offset.x() + offset.y()) % 2 == 0;
            QVERIFY2(dot ? onOne.lightness() < 64 : onOne == kSilver,
                     qPrintable(QStringLiteral("%1,%2 is %3")
                                    .arg(offset.x())
                                    .arg(offset.y())
                                    .arg(onOne.name())));
            // The same offsets in cell 2 must stay silver, so the dotted rectangle belongs only to
            // the current cell.
            QCOMPARE(image.pixelColor(two.topLeft() + offset), kSilver);
        }
    }

    // Without the focus the current cell keeps the state's fill, but its
    // number takes the selection's text colour.
    void afterNeuTheCurrentNumberIsInTheSelectionTextColour_data() {
        // Rows cover the first cell, one in the middle and the last cell.
        QTest::addColumn<int>("current");
        QTest::newRow("1") << 1;
        QTest::newRow("17") << 17;
        QTest::newRow("49") << 49;
    }
    void afterNeuTheCurrentNumberIsInTheSelectionTextColour() {
        QFETCH(int, current);
        WindowDriver driver;
        Tform1& form = driver.form();
        // Cell 1 is current in a fresh window, so only other numbers need a click to become
        // current.
        if (current != 1) {
            driver.clickNumber(current);
        }
        driver.click(form.b_neu);
        QVERIFY(!form.sg_matrix->hasFocus());
        const QColor selectionText = form.sg_matrix->palette().color(QPalette::HighlightedText);
        const QColor selection = form.sg_matrix->palette().color(QPalette::Highlight);
        // The selection text colour must differ from black and silver. Otherwise the pixel counts
        // below could not tell it from the number or the fill.
        QVERIFY(selectionText != kBlack && selectionText != kSilver);
        const QImage image = MatrixImage(form);
        const auto colours = driver.matrixColours();
        for (int n = 1; n <= 49; ++n) {
            const QRect cell = CellOf(form.sg_matrix, n);
            QCOMPARE(colours[static_cast<std::size_t>(n)], kSilver);
            // No cell may show the selection fill; only the current number's text colour changes.
            QCOMPARE(quorx::test::CountPixels(image, cell, selection), 0);
            if (n == current) {
                QVERIFY(quorx::test::CountPixels(image, cell, selectionText) > 0);
                // The current number is written only in the selection text colour, with no black
                // left in that cell.
                QCOMPARE(quorx::test::CountPixels(image, cell, kBlack), 0);
            } else {
                QVERIFY2(quorx::test::CountPixels(image, cell, kBlack) > 0,
                         qPrintable(QString::number(n)));
                QCOMPARE(quorx::test::CountPixels(image, cell, selectionText), 0);
            }
        }
    }

    void zufallMarksTheTipGray_data() {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("seed 1") << quint64{1};
        QTest::newRow("seed 2") << quint64{2};
        QTest::newRow("seed 3") << quint64{3};
    }
    void zufallMarksTheTipGray() {
        QFETCH(quint64, seed);
        WindowDriver driver;
        Tform1& form = driver.form();
        // Seeding before the click makes each row's random tip the same on every run.
        form.random().Seed(seed);
        driver.click(form.b_zufall);
        const std::set<int> tip = NumbersIn(form.sg_tipp);
        // Six distinct numbers in the set means the random tip filled all six cells without
        // repeats.
        QCOMPARE(tip.size(), std::size_t{6});
        const auto colours = driver.matrixColours();
        for (int n = 1; n <= 49; ++n) {
            // Before any draw only the tip stands out: gray on tip numbers, silver everywhere
            // else.
            QCOMPARE(colours[static_cast<std::size_t>(n)], tip.count(n) != 0 ? kGray : kSilver);
        }
    }

    // Seeds and tips chosen so that every state occurs.
    void singleDrawColours_data() {
        // A hits value of -1 marks the row that takes a random tip instead of ClickTipAgainst; it
        // also skips the exact colour counts.
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("hits");
        QTest::addColumn<bool>("supplementary");
        QTest::newRow("no hit") << quint64{1} << 0 << false;
        QTest::newRow("three hits") << quint64{2} << 3 << false;
        QTest::newRow("six hits") << quint64{3} << 6 << false;
        QTest::newRow("supplementary in the tip") << quint64{4} << 0 << true;
        QTest::newRow("four hits and the supplementary") << quint64{5} << 4 << true;
        QTest::newRow("random tip") << quint64{6} << -1 << false;
    }
    void singleDrawColours() {
        QFETCH(quint64, seed);
        QFETCH(int, hits);
        QFETCH(bool, supplementary);
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(seed);
        if (hits < 0) {
            driver.click(form.b_zufall);
        } else {
            // The counts below rely on this forecast draw being the one Start then makes with the
            // same seeded generator.
            ClickTipAgainst(driver, Forecast(form.random()).next(), hits, supplementary);
        }
        // A count of "1" makes a single draw, which fills the draw row with six numbers.
        driver.start(QStringLiteral("1"));
        QCOMPARE(NumbersIn(form.sg_ziehung).size(), std::size_t{6});

        const QString mismatches = MismatchedCells(driver);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches));
        // Six drawn numbers plus the supplementary give seven draw-coloured cells, whatever the
        // tip.
        QCOMPARE(CountColour(driver, {kRed, kYellow, kLime, kPurple}), 7);
        if (hits >= 0) {
            QCOMPARE(CountColour(driver, {kRed}), hits);
            QCOMPARE(CountColour(driver, {kYellow}), 6 - hits);
            QCOMPARE(CountColour(driver, {kLime}), supplementary ? 1 : 0);
            QCOMPARE(CountColour(driver, {kPurple}), supplementary ? 0 : 1);
            // Gray counts tip numbers that are neither drawn nor the supplementary. For example,
            // four hits plus the supplementary leave 6-4-1 = 1 gray cell.
            QCOMPARE(CountColour(driver, {kGray}), 6 - hits - (supplementary ? 1 : 0));
        }
    }

    // The shown draw is marked against the tip as it is now.
    void tipChangesAfterADrawRecolourAtOnce_data() {
        // Each row's edits are steps separated by spaces. "-hit" and "-miss" remove a drawn or
        // undrawn tip number, "+drawn", "+zz" and "+other" add a number of that kind, "-zz"
        // removes the supplementary, and "zufall" clicks that button. For instance, "-miss +zz
        // -zz" ends with the supplementary out of the tip, hence purple.
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QColor>("lastEdited");
        QTest::newRow("removed hit") << QStringLiteral("-hit") << kYellow;
        QTest::newRow("removed miss") << QStringLiteral("-miss") << kSilver;
        QTest::newRow("added drawn number") << QStringLiteral("-miss +drawn") << kRed;
        QTest::newRow("added supplementary") << QStringLiteral("-miss +zz") << kLime;
        QTest::newRow("removed supplementary") << QStringLiteral("-miss +zz -zz") << kPurple;
        QTest::newRow("added other number") << QStringLiteral("-hit +other") << kGray;
        QTest::newRow("emptied tip")
            << QStringLiteral("-hit -hit -miss -miss -miss -miss") << kSilver;
        QTest::newRow("random tip") << QStringLiteral("zufall") << QColor();
    }
    void tipChangesAfterADrawRecolourAtOnce() {
        QFETCH(QString, edits);
        QFETCH(QColor, lastEdited);
        WindowDriver driver;
        Tform1& form = driver.form();
        // A fixed seed with two hits and four misses gives every row the same starting tip. The
        // emptied-tip row removes exactly those two hits and four misses.
        form.random().Seed(99);
        const Draw draw = Forecast(form.random()).next();
        ClickTipAgainst(driver, draw, 2, false);
        driver.start(QStringLiteral("1"));
        QVERIFY(MismatchedCells(driver).isEmpty());

        // Returns the first tip column whose number is drawn (true) or not drawn (false), or -1 if
        // there is none.
        const auto tipColumnOf = [&](bool drawn) {
            const QStringList tip = WindowDriver::rowTexts(form.sg_tipp);
            for (int c = 0; c < 6; ++c) {
                if (!tip[c].isEmpty() && Drawn(draw, tip[c].toInt()) == drawn) {
                    return c;
                }
            }
            return -1;
        };
        // Returns the lowest number outside the tip that satisfies wanted, or 0 if none does.
        const auto notInTip = [&](auto wanted) {
            const std::set<int> tip = NumbersIn(form.sg_tipp);
            for (int n = 1; n <= 49; ++n) {
                if (tip.count(n) == 0 && wanted(n)) {
                    return n;
                }
            }
            return 0;
        };
        int edited = 0;
        for (const QString& edit : edits.split(u' ')) {
            if (edit == QLatin1String("zufall")) {
                driver.click(form.b_zufall);
            } else if (edit == QLatin1String("-zz")) {
                // Finds the supplementary's column by its text in the tip row; clicking a tip cell
                // takes that number out.
                const qsizetype column = WindowDriver::rowTexts(form.sg_tipp)
                                             .indexOf(QString::number(draw.supplementary));
                QVERIFY(column >= 0);
                WindowDriver::clickCell(form.sg_tipp, static_cast<int>(column), 0);
                edited = draw.supplementary;
            } else if (edit.startsWith(u'-')) {
                const int column = tipColumnOf(edit == QLatin1String("-hit"));
                QVERIFY(column >= 0);
                // The number is read before the click, because the click removes it from that
                // cell.
                edited = form.sg_tipp->cell(column, 0).toInt();
                WindowDriver::clickCell(form.sg_tipp, column, 0);
            } else {
                if (edit == QLatin1String("+drawn")) {
                    edited = notInTip([&](int n) { return Drawn(draw, n); });
                } else if (edit == QLatin1String("+zz")) {
                    edited = draw.supplementary;
                } else {
                    edited =
                        notInTip([&](int n) { return !Drawn(draw, n) && n != draw.supplementary; });
                }
                // Numbers are added by clicking their matrix cell.
                driver.clickNumber(edited);
            }
            // Colours are checked after each single step, so every edit must recolour the matrix
            // at once, not only at the end.
            const QString mismatches = MismatchedCells(driver);
            QVERIFY2(mismatches.isEmpty(), qPrintable(edit + QStringLiteral(": ") + mismatches));
        }
        // The random-tip row has an invalid colour, so its last-edited check is skipped, because
        // no single number was edited.
        if (lastEdited.isValid()) {
            QCOMPARE(driver.matrixColour(edited), lastEdited);
        }
        // Tip edits leave the draw alone, so seven draw-coloured cells remain.
        QCOMPARE(CountColour(driver, {kRed, kYellow, kLime, kPurple}), 7);
    }

    void afterASeriesOnlyTheTipIsGray() {
        WindowDriver driver;
        Tform1& form = driver.form();
        // A single draw first shows the seven draw colours; the series of 50 that follows must
        // clear them, leaving only the tip gray.
        form.random().Seed(8);
        driver.click(form.b_zufall);
        driver.start(QStringLiteral("1"));
        QCOMPARE(CountColour(driver, {kRed, kYellow, kLime, kPurple}), 7);
        driver.start(QStringLiteral("50"));
        const std::set<int> tip = NumbersIn(form.sg_tipp);
        const auto colours = driver.matrixColours();
        for (int n = 1; n <= 49; ++n) {
            QCOMPARE(colours[static_cast<std::size_t>(n)], tip.count(n) != 0 ? kGray : kSilver);
        }
    }

    // The number sits at the cell's top edge, 2 pixels in from its left,
    // in the grid's font, over the state's colour.
    void numbersAreWrittenAtTheTopLeft_data() {
        // The rows cover a one-digit number in the last column, two-digit numbers, and a number in
        // the tip, written over gray.
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("inTip");
        QTest::newRow("23") << 23 << false;
        QTest::newRow("48") << 48 << false;
        QTest::newRow("7") << 7 << false;
        QTest::newRow("36 in the tip") << 36 << true;
    }
    void numbersAreWrittenAtTheTopLeft() {
        QFETCH(int, number);
        QFETCH(bool, inTip);
        WindowDriver driver;
        Tform1& form = driver.form();
        if (inTip) {
            driver.clickNumber(number);
            // Moving the current cell back to number 1 keeps cell 36 free of the current cell's
            // marks.
            quorx::test::MoveCurrentCell(*form.sg_matrix, 0, 0);
        }
        const QRect cell = CellOf(form.sg_matrix, number);
        const QImage shown = MatrixImage(form).copy(cell);

        // Paints the number in black, in the grid's font, at offset `at` on the state's fill,
        // giving a reference image to compare pixel for pixel.
        const auto written = [&](QPoint at) {
            QImage image(cell.size(), QImage::Format_RGB32);
            image.fill(inTip ? kGray : kSilver);
            QPainter painter(&image);
            painter.setFont(form.sg_matrix->font());
            painter.setPen(kBlack);
            painter.drawText(QRect(at, cell.size()), Qt::AlignLeft | Qt::AlignTop,
                             QString::number(number));
            return image;
        };
        const QImage expected = written({2, 0});
        // Offsets (2,0) and (2,2) must give different images; otherwise the comparison would not
        // pin the number's vertical position.
        QVERIFY(expected != written({2, 2}));
        QCOMPARE(shown, expected);
        // Two-digit numbers leave dark pixels near the top-left corner.
        if (number >= 10) {
            // The box at (2,0), 12 wide and 14 high, lies at the cell's top-left corner.
            QVERIFY(quorx::test::CountPixels(shown, {2, 0, 12, 14}, kBlack) > 0);
        }
    }
};

// QTEST_MAIN creates the application and runs each private slot. Each *_data slot supplies rows to
// the slot of the same name without the suffix.
QTEST_MAIN(MatrixTest)
#include "matrix_test.moc"
