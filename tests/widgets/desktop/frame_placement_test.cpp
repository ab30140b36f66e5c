// A fixed-size window kept on its screen by its frame, on the headless
// platform's one screen (800 by 800), which frames each window with two
// pixels once shown: the least move that brings the frame onto the screen,
// before the window is shown (by its client area), once framed and when it
// grows, and none when it shrinks.
#include "widgets/desktop/frame_placement.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <limits>
#include <memory>

using quorx::widgets::FittedOnto;
using quorx::widgets::FramePlacement;

namespace {

// The headless platform's primary screen area; initTestCase checks it first, so the expected
// positions in the window tests rest on it.
const QRect kArea(0, 0, 800, 800);
constexpr int kMin = std::numeric_limits<int>::min();
constexpr int kMax = std::numeric_limits<int>::max();

}  // namespace

class FramePlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), kArea); }

    void fittedOntoMovesByTheLeastDistance_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("fitted");
        QTest::newRow("fits") << QRect(408, 242, 545, 218) << QRect(0, 0, 1280, 800)
                              << QPoint(408, 242);
        // The frame ends at 952 in an area 800 wide, so it moves left until its right edge meets
        // the area's: 800 - 545 = 255. Its bottom at 459 fits under 600, so y stays.
        QTest::newRow("off the right")
            << QRect(408, 242, 545, 218) << QRect(0, 0, 800, 600) << QPoint(255, 242);
        // Now the height is what fails: 600 - 441 = 159 puts the frame's bottom on the area's,
        // while 408 + 545 = 953 fits in 1280 and x stays.
        QTest::newRow("off the bottom")
            << QRect(408, 242, 545, 441) << QRect(0, 0, 1280, 600) << QPoint(408, 159);
        QTest::newRow("off the top left")
            << QRect(-20, -5, 545, 218) << QRect(0, 0, 800, 600) << QPoint(0, 0);
        // The area starts at x 800, so the frame is pushed right onto it rather than left; 800 +
        // 545 fits inside its 1280 width.
        QTest::newRow("a second monitor")
            << QRect(700, 242, 545, 218) << QRect(800, 0, 1280, 1024) << QPoint(800, 242);
        QTest::newRow("below panels")
            << QRect(408, 10, 545, 218) << QRect(0, 30, 1280, 770) << QPoint(408, 30);
        QTest::newRow("wider and higher than the area")
            << QRect(408, 242, 1631, 1281) << QRect(0, 0, 1280, 800) << QPoint(0, 0);
        QTest::newRow("wider only")
            << QRect(408, 100, 1631, 612) << QRect(0, 0, 1280, 800) << QPoint(0, 100);
        // What a screen reported at a scale factor of 0 or nan.
        QTest::newRow("an empty area")
            << QRect(408, 242, 545, 218) << QRect(QPoint(0, 0), QPoint(kMin, kMin))
            << QPoint(408, 242);
        // An area from kMin to kMax, whose width and height lie beyond what an int holds; the
        // frame already inside it stays where it is.
        QTest::newRow("an area of every coordinate")
            << QRect(408, 242, 545, 218) << QRect(QPoint(kMin, kMin), QPoint(kMax, kMax))
            << QPoint(408, 242);
        // The area's far corner is kMax - 100 and the frame's right edge is kMax - 600 + 544 =
        // kMax - 56, so it moves 44 left, to kMax - 644. Its bottom at kMax - 383 fits, so y
        // stays.
        QTest::newRow("off an area's far end near the largest coordinate")
            << QRect(QPoint(kMax - 600, kMax - 600), QSize(545, 218))
            << QRect(QPoint(0, 0), QPoint(kMax - 100, kMax - 100))
            << QPoint(kMax - 644, kMax - 600);
    }
    void fittedOntoMovesByTheLeastDistance() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, fitted);
        QCOMPARE(FittedOnto(frame, area), fitted);
    }

    void theWindowIsPlacedBeforeItIsShown_data() {
        QTest::addColumn<QPoint>("home");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("fits") << QPoint(100, 100) << QSize(543, 197) << QPoint(100, 100);
        // Before it is shown the window has no frame, so the client size alone is fitted: 408 +
        // 543 runs past 800, giving 800 - 543 = 257.
        QTest::newRow("the designed place")
            << QPoint(408, 242) << QSize(543, 197) << QPoint(257, 242);
        QTest::newRow("off the bottom right")
            << QPoint(700, 700) << QSize(543, 197) << QPoint(257, 603);
        // From a home on no screen the window is fitted onto the primary one: 800 - 300 = 500 and
        // 800 - 200 = 600.
        QTest::newRow("off every screen: the primary")
            << QPoint(2000, 2000) << QSize(300, 200) << QPoint(500, 600);
        QTest::newRow("larger than the screen")
            << QPoint(408, 242) << QSize(900, 850) << QPoint(0, 0);
    }
    void theWindowIsPlacedBeforeItIsShown() {
        QFETCH(QPoint, home);
        QFETCH(QSize, size);
        QFETCH(QPoint, place);
        QWidget window;
        auto* placement = new FramePlacement(&window, home);
        placement->setFixedSize(size);
        // The window has already moved by the time setFixedSize returns, before it is ever shown.
        QCOMPARE(window.pos(), place);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Once framed, the larger frame is fitted again from the pre-show place. QTRY_COMPARE
        // polls because the frame and any move it brings arrive only after exposure.
        QTRY_COMPARE(window.frameGeometry().topLeft(),
                     FittedOnto(QRect(place, window.frameGeometry().size()), kArea));
        QCOMPARE(window.size(), size);
        QCOMPARE(window.minimumSize(), window.maximumSize());
    }

    void growingMovesTheWindowShrinkingDoesNot() {
        QWidget window;
        auto* placement = new FramePlacement(&window, QPoint(100, 400));
        placement->setFixedSize(QSize(300, 197));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), QPoint(100, 400));
        // The frame's total height above and below the client area, read back rather than assumed.
        const int frame = window.frameGeometry().height() - window.height();
        placement->setFixedSize(QSize(300, 600));
        // A window's pos() includes its frame, so with a frame f pixels high the frame's bottom
        // lands on the screen's edge: (200 - f) + f + 600 = 800.
        const QPoint moved(100, 800 - 600 - frame);
        QTRY_COMPARE(window.pos(), moved);
        QCOMPARE(window.size(), QSize(300, 600));
        placement->setFixedSize(QSize(300, 197));
        QTRY_COMPARE(window.size(), QSize(300, 197));
        QTest::qWait(50);
        QCOMPARE(window.pos(), moved);
        // Grown again where it fits, it stays.
        placement->setFixedSize(QSize(300, 420));
        // At 420 high the frame spans from 200 - f to 620, inside 800, so no move is needed.
        QTRY_COMPARE(window.size(), QSize(300, 420));
        QTest::qWait(50);
        QCOMPARE(window.pos(), moved);
    }
};

QTEST_MAIN(FramePlacementTest)
#include "frame_placement_test.moc"
