// The self-painted controls at the scale factors desktops have, painted
// into a picture of that device pixel ratio, and at a logical offset that
// puts the control between device pixels as a place in a window does:
// every grid line one width (the factor rounded), the cells within a device
// pixel of their size and of each other, the sunken frame as wide at both
// ends of every row and column.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "support/colours.h"
#include "support/grid_cells.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/progress_bar.h"
#include "widgets/controls/string_grid.h"

using quorx::widgets::CheckListBox;
using quorx::widgets::ProgressBar;
using quorx::widgets::StringGrid;

namespace {

const QColor kOuterShadow{128, 128, 128};
const QColor kInnerShadow{64, 64, 64};
const QColor kInnerLight{212, 208, 200};
const QColor kOuterLight{255, 255, 255};
const QColor kNavy{0, 0, 128};

struct Run {
    int start;
    int length;
    QColor colour;
};

// Runs of one colour along a row (or a column) of the picture, less the
// orange around the control.
std::vector<Run> Runs(const QImage& image, int fixed, bool vertical) {
    std::vector<Run> runs;
    const int length = vertical ? image.height() : image.width();
    for (int i = 0; i < length; ++i) {
        const QColor colour = vertical ? image.pixelColor(fixed, i) : image.pixelColor(i, fixed);
        if (!runs.empty() && runs.back().colour == colour) {
            ++runs.back().length;
        } else {
            runs.push_back({i, 1, colour});
        }
    }
    if (!runs.empty() && runs.back().colour == quorx::test::kOrange) {
        runs.pop_back();
    }
    if (!runs.empty() && runs.front().colour == quorx::test::kOrange) {
        runs.erase(runs.begin());
    }
    return runs;
}

QString Lengths(const std::vector<Run>& runs) {
    QStringList lengths;
    for (const Run& run : runs) {
        lengths << QStringLiteral("%1 %2").arg(run.length).arg(run.colour.name());
    }
    return lengths.join(QStringLiteral(", "));
}

// The widget as a window's backing store at `ratio` shows it, `offset`
// logical pixels in from the picture's corner.
QImage Picture(QWidget& widget, qreal ratio, int offset) {
    const QSize logical = widget.size() + QSize(2 * offset, 2 * offset);
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(quorx::test::kOrange);
    QPainter painter(&image);
    widget.render(&painter, QPoint(offset, offset));
    return image;
}

int LineWidth(qreal ratio) {
    return std::max(1, qRound(ratio));
}

// Along one row or column through a grid: the frame, then cells and grid
// lines in turn. The first `cells` cells show whole, each `pitch` logical
// pixels with its line.
void CheckGridLine(const QImage& image, int fixed, bool vertical, int cells, int pitch,
                   qreal ratio) {
    const std::vector<Run> runs = Runs(image, fixed, vertical);
    QVERIFY(runs.size() > 6);
    const QString seen = Lengths(runs);
    QVERIFY2(runs[0].colour == kOuterShadow && runs[1].colour == kInnerShadow, qPrintable(seen));
    const Run& outerFar = runs[runs.size() - 1];
    const Run& innerFar = runs[runs.size() - 2];
    QVERIFY2(innerFar.colour == kInnerLight && outerFar.colour == kOuterLight, qPrintable(seen));
    QVERIFY2(runs[0].length == outerFar.length && runs[1].length == innerFar.length,
             qPrintable(seen));

    const int line = LineWidth(ratio);
    const qreal nominal = pitch * ratio - line;
    std::vector<int> whole;
    for (std::size_t i = 2; i + 2 < runs.size() && static_cast<int>(whole.size()) < cells; ++i) {
        const Run& run = runs[i];
        if (run.colour == quorx::test::kGray) {
            QVERIFY2(run.length == line, qPrintable(seen));
        } else {
            QVERIFY2(std::abs(run.length - nominal) < 1, qPrintable(seen));
            whole.push_back(run.length);
        }
    }
    QVERIFY2(static_cast<int>(whole.size()) == cells, qPrintable(seen));
    QVERIFY2(*std::max_element(whole.begin(), whole.end()) -
                     *std::min_element(whole.begin(), whole.end()) <=
                 1,
             qPrintable(seen));
}

int Device(qreal logical, qreal ratio) {
    return static_cast<int>(std::floor(logical * ratio));
}

void AddScales() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("offset");
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        for (const int offset : {0, 1, 3}) {
            QTest::addRow("%g at %d", ratio, offset) << ratio << offset;
        }
    }
}

}  // namespace

class DeviceRasterTest : public QObject {
    Q_OBJECT

private slots:
    // The number matrix: 7 by 7 cells of 30 by 24 in 220 by 179, the last
    // column's line cut off.
    void gridLinesAreOneWidthAndCellsOneSize_data() { AddScales(); }
    void gridLinesAreOneWidthAndCellsOneSize() {
        QFETCH(qreal, ratio);
        QFETCH(int, offset);
        StringGrid grid(7, 7);
        for (int c = 0; c < 7; ++c) {
            grid.setColumnWidth(c, 30);
        }
        grid.setRowHeight(24);
        grid.resize(220, 179);
        // Keep the current cell's selection out of the lines looked at.
        quorx::test::MoveCurrentCell(grid, 6, 6);
        const QImage image = Picture(grid, ratio, offset);
        // Across the first row and down the first column, low in and right
        // of the cells, where a number would not reach.
        CheckGridLine(image, Device(offset + 2 + 22, ratio), false, 7, 31, ratio);
        CheckGridLine(image, Device(offset + 2 + 28, ratio), true, 7, 25, ratio);
    }

    // The window's grids, whose last line lies past the client area (tip
    // row across and down, matrix across) or ends with it (matrix down),
    // show at every factor what they show at one, run for run: no sliver
    // of a line cut short, no line where there is none at one, no strip of
    // the fill between the last line and the frame, every line one width.
    void gridEndsAsAtScaleOne_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("size");
        for (const qreal ratio : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
            for (const int offset : {0, 1, 3, 8}) {
                QTest::addRow("tip row %g at %d", ratio, offset)
                    << ratio << offset << 6 << 1 << QSize(189, 28);
                QTest::addRow("matrix %g at %d", ratio, offset)
                    << ratio << offset << 7 << 7 << QSize(220, 179);
            }
        }
    }
    void gridEndsAsAtScaleOne() {
        QFETCH(qreal, ratio);
        QFETCH(int, offset);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QSize, size);
        StringGrid grid(columns, rows);
        for (int c = 0; c < columns; ++c) {
            grid.setColumnWidth(c, 30);
        }
        grid.setRowHeight(24);
        grid.resize(size);
        const QImage one = Picture(grid, 1, offset);
        const QImage scaled = Picture(grid, ratio, offset);
        // Across the first row, low in its cells, and down the third
        // column: clear of texts.
        for (const bool vertical : {false, true}) {
            const qreal at = offset + (vertical ? 2 + 2 * 31 + 15 : 2 + 22);
            const std::vector<Run> expected = Runs(one, Device(at, 1), vertical);
            const std::vector<Run> seen = Runs(scaled, Device(at, ratio), vertical);
            const QString both = Lengths(expected) + QStringLiteral(" at 1; ") + Lengths(seen);
            QVERIFY2(seen.size() == expected.size(), qPrintable(both));
            for (std::size_t i = 0; i < seen.size(); ++i) {
                QVERIFY2(seen[i].colour == expected[i].colour, qPrintable(both));
                if (i >= 2 && i + 2 < seen.size() && seen[i].colour == quorx::test::kGray) {
                    QVERIFY2(seen[i].length == LineWidth(ratio), qPrintable(both));
                }
            }
        }
    }

    // The list's frame around its viewport and scroll bar.
    void listFrameIsAsWideOnEverySide_data() { AddScales(); }
    void listFrameIsAsWideOnEverySide() {
        QFETCH(qreal, ratio);
        QFETCH(int, offset);
        CheckListBox list;
        list.addItem(QStringLiteral("3 Richtige"));
        list.resize(209, 22);
        const QImage image = Picture(list, ratio, offset);
        for (const bool vertical : {false, true}) {
            // Through the viewport's first row or column, clear of the box.
            const std::vector<Run> runs = Runs(image, Device(offset + 2.5, ratio), vertical);
            const QString seen = Lengths(runs);
            QVERIFY2(runs.size() > 4, qPrintable(seen));
            QVERIFY2(runs[0].colour == kOuterShadow && runs[1].colour == kInnerShadow,
                     qPrintable(seen));
            QVERIFY2(runs[0].length == runs[runs.size() - 1].length &&
                         runs[1].length == runs[runs.size() - 2].length,
                     qPrintable(seen));
        }
    }

    // The progress bar: its edge one width all round, the done part as
    // much of the groove as the value is of the range.
    void progressBarEdgeIsOneWidthAndItsDonePartExact_data() { AddScales(); }
    void progressBarEdgeIsOneWidthAndItsDonePartExact() {
        QFETCH(qreal, ratio);
        QFETCH(int, offset);
        ProgressBar bar;
        bar.setRange(0, 100);
        bar.resize(289, 17);
        bar.setValue(37);
        const QImage image = Picture(bar, ratio, offset);
        const int line = LineWidth(ratio);
        const std::vector<Run> across = Runs(image, Device(offset + 8.5, ratio), false);
        const QString seen = Lengths(across);
        QVERIFY2(across.size() == 4, qPrintable(seen));
        QVERIFY2(across[0].colour == kOuterShadow && across[0].length == line, qPrintable(seen));
        QVERIFY2(across[3].colour == kOuterLight && across[3].length == line, qPrintable(seen));
        QVERIFY2(across[1].colour == kNavy && across[2].colour == quorx::test::kSilver,
                 qPrintable(seen));
        const int groove = across[1].length + across[2].length;
        QVERIFY2(std::abs(groove - 289 * ratio + 2 * line) < 1, qPrintable(seen));
        // To the pixel, and on a whole factor to the logical pixel.
        QVERIFY2(std::abs(across[1].length - groove * 0.37) <= std::max(1.0, ratio) / 2,
                 qPrintable(seen));
        const std::vector<Run> down = Runs(image, Device(offset + 100.5, ratio), true);
        QVERIFY2(down.size() == 3 && down[0].length == line && down[2].length == line,
                 qPrintable(Lengths(down)));
    }
};

QTEST_MAIN(DeviceRasterTest)
#include "device_raster_test.moc"
