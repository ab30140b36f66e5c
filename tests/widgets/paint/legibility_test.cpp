// What the controls show whatever the style and palette: the stop
// targets' boxes, the arrows of a one-line list's scroll bar, and the
// contrast they are measured by (WCAG 2.1).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <memory>

#include "support/colours.h"
#include "support/test_controls.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/paint/contrast.h"

using quorx::widgets::CheckListBox;
using quorx::widgets::ContrastRatio;
using quorx::widgets::WithContrast;

namespace {

// A palette as dark desktops have it: dark surfaces, light text.
QPalette DarkPalette() {
    QPalette palette(QColor(53, 53, 53), QColor(36, 36, 36));
    palette.setColor(QPalette::WindowText, QColor(238, 238, 236));
    palette.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    palette.setColor(QPalette::Text, QColor(238, 238, 236));
    return palette;
}

// The stop-target list as the window has it: one line high, silver.
std::unique_ptr<CheckListBox> OneLineList(const QPalette& palette) {
    auto list = std::make_unique<CheckListBox>();
    list->setPalette(palette);
    quorx::test::SetSilverBase(*list);
    list->setFont(quorx::test::TestFont(15, /*bold=*/true));
    for (const char* item : {"3 Richtige", "4 Richtige", "5 Richtige"}) {
        list->addItem(QString::fromUtf8(item));
    }
    list->resize(209, 22);
    list->show();
    return list;
}

// The weakest contrast of the ring of pixels along the inside of `box`
// against `around`.
double WeakestRing(const QImage& image, const QRect& box, const QColor& around) {
    double weakest = 21;
    for (int x = box.left(); x <= box.right(); ++x) {
        weakest = std::min({weakest, ContrastRatio(image.pixelColor(x, box.top()), around),
                            ContrastRatio(image.pixelColor(x, box.bottom()), around)});
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        weakest = std::min({weakest, ContrastRatio(image.pixelColor(box.left(), y), around),
                            ContrastRatio(image.pixelColor(box.right(), y), around)});
    }
    return weakest;
}

// Pixels of `area` that stand out 3:1 from its top-left one.
int StandingOut(const QImage& image, const QRect& area) {
    const QColor fill = image.pixelColor(area.topLeft());
    int marks = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            marks += ContrastRatio(image.pixelColor(x, y), fill) >= 3 ? 1 : 0;
        }
    }
    return marks;
}

// Pixels inside `box`, clear of its border, that stand out 3:1 from the
// box's own inside.
int Marks(const QImage& image, const QRect& box) {
    return StandingOut(image, box.adjusted(2, 2, -2, -2));
}

}  // namespace

class LegibilityTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion"))); }

    void contrastRatiosAreWcags_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << quorx::test::kSilver << quorx::test::kSilver << 1.0;
        QTest::newRow("black on silver") << QColor(Qt::black) << quorx::test::kSilver << 11.54;
        QTest::newRow("black on orange") << QColor(Qt::black) << quorx::test::kOrange << 8.34;
        QTest::newRow("white on Fusion's blue")
            << QColor(Qt::white) << QColor(48, 140, 198) << 3.69;
    }
    void contrastRatiosAreWcags() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01,
                 qPrintable(QString::number(ContrastRatio(a, b))));
        QCOMPARE(ContrastRatio(b, a), ContrastRatio(a, b));
    }

    void withContrastMovesJustFarEnough_data() {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("against");
        QTest::addColumn<double>("ratio");
        QTest::newRow("a light selection under white text")
            << QColor(48, 140, 198) << QColor(Qt::white) << 4.5;
        QTest::newRow("a dark selection under black text")
            << QColor(21, 83, 158) << QColor(Qt::black) << 4.5;
        QTest::newRow("enough already") << QColor(0, 0, 128) << QColor(Qt::white) << 4.5;
        QTest::newRow("out of reach") << QColor(128, 128, 128) << QColor(Qt::white) << 22.0;
    }
    void withContrastMovesJustFarEnough() {
        QFETCH(QColor, colour);
        QFETCH(QColor, against);
        QFETCH(double, ratio);
        const QColor moved = WithContrast(colour, against, ratio);
        if (ratio > 21) {
            QCOMPARE(moved, QColor(Qt::black));
            return;
        }
        QVERIFY2(ContrastRatio(moved, against) >= ratio,
                 qPrintable(QString::number(ContrastRatio(moved, against))));
        if (ContrastRatio(colour, against) >= ratio) {
            QCOMPARE(moved, colour);
            return;
        }
        // Of the same hue, and one step less would not do.
        QCOMPARE(moved.hslHue(), colour.hslHue());
        const QColor hsl = moved.toHsl();
        const int back = against.lightness() > colour.lightness() ? 1 : -1;
        const QColor lessMoved =
            QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), hsl.lightness() + back);
        QVERIFY2(ContrastRatio(lessMoved, against) < ratio,
                 qPrintable(QString::number(ContrastRatio(lessMoved, against))));
    }

    // Every style draws its own box, some all but invisible on silver
    // (Fusion: 1.1:1), some as a dot that reads as checked on a dark
    // palette; the list's box has a border 3:1 from the silver and a tick
    // exactly when checked, in every style and palette.
    void theCheckBoxShowsOnAnyStyleAndPalette_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        for (const char* style : {"fusion", "windows"}) {
            QTest::addRow("%s light", style) << style << false;
            QTest::addRow("%s dark", style) << style << true;
        }
    }
    void theCheckBoxShowsOnAnyStyleAndPalette() {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QApplication::setStyle(QStyleFactory::create(style));
        const auto list = OneLineList(dark ? DarkPalette() : QApplication::palette());
        const QRect box = list->checkBoxRect(0).translated(list->viewport()->pos());
        const QImage unchecked = list->grab().toImage();
        QVERIFY2(WeakestRing(unchecked, box, quorx::test::kSilver) >= 3,
                 qPrintable(QString::number(WeakestRing(unchecked, box, quorx::test::kSilver))));
        QCOMPARE(Marks(unchecked, box), 0);
        list->setChecked(0, true);
        const QImage checked = list->grab().toImage();
        QVERIFY2(WeakestRing(checked, box, quorx::test::kSilver) >= 3,
                 qPrintable(QString::number(WeakestRing(checked, box, quorx::test::kSilver))));
        QVERIFY2(Marks(checked, box) >= 10, qPrintable(QString::number(Marks(checked, box))));
    }

    // The Windows style insets a step arrow by four pixels, which leaves
    // nothing of it in a button nine pixels high.
    void aOneLineListsScrollButtonsShowArrows_data() {
        QTest::addColumn<QString>("style");
        QTest::newRow("fusion") << QStringLiteral("fusion");
        QTest::newRow("windows") << QStringLiteral("windows");
    }
    void aOneLineListsScrollButtonsShowArrows() {
        QFETCH(QString, style);
        QApplication::setStyle(QStyleFactory::create(style));
        const auto list = OneLineList(QApplication::palette());
        QScrollBar* bar = list->verticalScrollBar();
        QTRY_VERIFY(bar->isVisible());
        const QImage image = bar->grab().toImage();
        for (const int half : {0, 1}) {
            // The button's middle, clear of its bevel.
            const QRect middle(3, half * image.height() / 2 + 2, image.width() - 6,
                               image.height() / 2 - 4);
            const int marks = StandingOut(image, middle);
            QVERIFY2(marks >= 3, qPrintable(QStringLiteral("button %1: %2").arg(half).arg(marks)));
        }
    }
};

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
