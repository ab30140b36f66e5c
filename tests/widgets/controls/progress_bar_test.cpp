// A bar that moves while its owner blocks the event loop: each value is
// painted at once, and only where it changed what the bar shows, so that
// one repaint does not overlap the one before (which on X11 would wait for
// the display server to have taken the earlier picture in). Run at the
// scale factors desktops have (the test's CTest entries set
// QT_SCALE_FACTOR).
#include "widgets/controls/progress_bar.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>
#include <cmath>
#include <memory>

#include "support/paint_watcher.h"

using quorx::widgets::ProgressBar;

namespace {

// The device pixels two pictures of the bar differ in, as logical points.
QRegion Changed(const QImage& before, const QImage& after) {
    QRegion changed;
    const qreal ratio = after.devicePixelRatio();
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                changed += QRect(static_cast<int>(std::floor(x / ratio)),
                                 static_cast<int>(std::floor(y / ratio)), 1, 1);
            }
        }
    }
    return changed;
}

bool IsWhole(qreal ratio) {
    return ratio == std::floor(ratio);
}

}  // namespace

class ProgressBarTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(320, 40);
        bar_ = new ProgressBar(window_.get());
        bar_->setRange(0, 100);
        bar_->setGeometry(8, 8, 289, 17);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCoreApplication::processEvents();
    }
    void cleanup() { window_.reset(); }

    // From empty to full, one position at a time and then back to a low
    // one, as a run and the next one move it: each value is painted once,
    // at once, covering every pixel it changed; rising values repaint
    // strips that do not overlap (at a whole scale factor: between device
    // pixels a strip takes one more on either side).
    void eachValuePaintsWhatItChanged() {
        QList<QRegion> regions;
        const quorx::test::PaintWatcher paints(
            bar_, [&regions](const QPaintEvent& event) { regions << event.region(); });
        QImage before = bar_->grab().toImage();
        QRegion last;
        for (const int value : {0, 1, 2, 3, 50, 51, 99, 100, 4}) {
            regions.clear();
            bar_->showValue(value);
            QCOMPARE(bar_->value(), value);
            QVERIFY2(
                regions.size() == 1,
                qPrintable(
                    QStringLiteral("value %1 painted %2 times").arg(value).arg(regions.size())));
            const QRegion painted = regions.front();
            const QImage after = bar_->grab().toImage();
            const QRegion missed = Changed(before, after) - painted;
            QVERIFY2(missed.isEmpty(),
                     qPrintable(QStringLiteral("value %1: pixels at %2 not painted")
                                    .arg(value)
                                    .arg(missed.boundingRect().x())));
            if (IsWhole(bar_->devicePixelRatioF()) && value != 4) {
                QVERIFY2(!painted.intersects(last), qPrintable(QString::number(value)));
            }
            last = painted;
            before = after;
        }
    }

    // What the window shows of the bar, read back from its backing store,
    // is what the bar paints afresh, after every value, also where the bar
    // stands between device pixels: each strip reaches every device pixel
    // its value changed.
    void eachValueReachesTheWindowWhole_data() {
        QTest::addColumn<int>("offset");
        for (const int offset : {8, 9, 11}) {
            QTest::addRow("at %d", offset) << offset;
        }
    }
    void eachValueReachesTheWindowWhole() {
        QFETCH(int, offset);
        bar_->move(offset, offset);
        QCoreApplication::processEvents();
        // The window's backing store, which the platform shows: on the
        // headless platform an image.
        const auto shown = [this] {
            QPaintDevice* const store = window_->backingStore()->paintDevice();
            return store->devType() == QInternal::Image ? static_cast<const QImage&>(*store).copy()
                                                        : QImage();
        };
        QCOMPARE(shown(), window_->grab().toImage());
        for (const int value : {0, 1, 2, 3, 17, 50, 51, 66, 99, 100, 4}) {
            bar_->showValue(value);
            const QImage onScreen = shown();
            const QImage fresh = window_->grab().toImage();
            QVERIFY2(onScreen == fresh,
                     qPrintable(
                         QStringLiteral("value %1: the window shows a stale picture").arg(value)));
        }
    }

    // Shown while the loop is blocked, the bar is painted whole at once,
    // with no paint of the window waited for.
    void showingPaintsTheWholeBarAtOnce() {
        bar_->hide();
        QCoreApplication::processEvents();
        bar_->setValue(30);
        QList<QRegion> regions;
        const quorx::test::PaintWatcher paints(
            bar_, [&regions](const QPaintEvent& event) { regions << event.region(); });
        bar_->show();
        QCOMPARE(regions.size(), 1);
        QCOMPARE(regions.front(), QRegion(bar_->rect()));
    }

    // A value already shown, or one outside the range, paints nothing.
    void aValueThatChangesNothingPaintsNothing() {
        bar_->showValue(40);
        QList<QRegion> regions;
        const quorx::test::PaintWatcher paints(
            bar_, [&regions](const QPaintEvent& event) { regions << event.region(); });
        bar_->showValue(40);
        bar_->showValue(101);
        bar_->showValue(-1);
        QCoreApplication::processEvents();
        QVERIFY(regions.isEmpty());
        QCOMPARE(bar_->value(), 40);
    }

private:
    std::unique_ptr<QWidget> window_;
    ProgressBar* bar_ = nullptr;
};

QTEST_MAIN(ProgressBarTest)
#include "progress_bar_test.moc"
