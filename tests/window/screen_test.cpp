// What reaches the screen, read from the window's backing store rather
// than from a fresh grab: a repaint the window misses leaves a stale
// picture there that a grab would paint anew. And the colours of the
// controls themselves against the orange window.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <map>

#include "logic/random.h"
#include "support/paint_watcher.h"
#include "support/window_driver.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

namespace {

const QColor kSilver(192, 192, 192);

// The window as the screen shows it.
QImage OnScreen(QWidget& window) {
    return window.windowHandle()->screen()->grabWindow(window.winId()).toImage();
}

// The matrix numbers whose cell the screen does not show silver.
QList<int> ColouredOnScreen(Tform1& form) {
    const QImage screen = OnScreen(form);
    QList<int> coloured;
    for (int n = 1; n <= 49; ++n) {
        const QRect cell = form.sg_matrix->cellRect((n - 1) % 7, (n - 1) / 7);
        // The bottom-right corner of a cell is clear of its number.
        const QPoint p = form.sg_matrix->mapTo(&form, cell.bottomRight() - QPoint(2, 2));
        if (screen.pixelColor(p * screen.devicePixelRatio()) != kSilver) {
            coloured << n;
        }
    }
    return coloured;
}

using quorx::test::PaintWatcher;

// Pixels in the window's orange hue or its darker shades: red well above blue.
int OrangeishPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() - c.blue() > 60 ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

class ScreenTest : public QObject {
    Q_OBJECT

private slots:
    void neuRepaintsTheWholeMatrix_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("after Zufall") << QString();
        QTest::newRow("after a single draw") << QStringLiteral("1");
    }
    // The reset writes the same 49 numbers again; writing them must still
    // repaint the matrix, so the old marking leaves the screen.
    void neuRepaintsTheWholeMatrix() {
        QFETCH(QString, before);
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(9);
        driver.click(form.b_zufall);
        if (!before.isEmpty()) {
            driver.start(before);
        }
        QTRY_VERIFY(ColouredOnScreen(form).size() >= 6);
        driver.click(form.b_neu);
        QTRY_COMPARE(ColouredOnScreen(form), QList<int>());
    }

    // Every position the run reports is painted once, as it comes, and no
    // paint repeats a position.
    void theBarPaintsEveryPositionOnce() {
        WindowDriver driver;
        Tform1& form = driver.form();
        form.random().Seed(31);
        driver.click(form.b_zufall);
        QList<int> reported;
        QList<int> painted;
        connect(form.pgb, &quorx::widgets::ProgressBar::valueChanged, this,
                [&](int value) { reported << value; });
        PaintWatcher watcher(form.pgb, [&] {
            if (!reported.isEmpty()) {
                painted << form.pgb->value();
            }
        });
        driver.start(QStringLiteral("1000"));
        QCOMPARE(reported.size(), 101);
        QCOMPARE(painted, reported);
    }

    // With a stop target the field is disabled, and shows it: its text is
    // grey, not black, and still readable on the silver.
    void theDisabledDrawCountIsGreyed() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QTest::mousePress(form.clb->viewport(), Qt::LeftButton, {},
                          form.clb->checkBoxRect(0).center());
        QVERIFY(!form.se_oft->isEnabled());
        const QImage field = form.se_oft->grab().toImage();
        // The text area, clear of the frame and the step buttons.
        const QRect text(4, 4, 40, form.se_oft->height() - 8);
        int darkest = 255;
        for (int y = text.top(); y <= text.bottom(); ++y) {
            for (int x = text.left(); x <= text.right(); ++x) {
                darkest = std::min(darkest, field.pixelColor(x, y).lightness());
            }
        }
        QVERIFY2(darkest > 80 && darkest < 160, qPrintable(QString::number(darkest)));
    }

    // Only the window's background is orange: no control takes the hue for
    // its outlines, grooves or buttons.
    void theControlsKeepTheirOwnColours() {
        WindowDriver driver;
        Tform1& form = driver.form();
        QTRY_VERIFY(form.clb->verticalScrollBar()->isVisible());
        const QList<QWidget*> controls = {form.clb,     form.se_oft,  form.e_zusatz, form.b_zufall,
                                          form.Button1, form.sg_tipp, form.sg_matrix};
        for (QWidget* control : controls) {
            QCOMPARE(OrangeishPixels(control->grab().toImage()), 0);
        }
        form.pgb->show();
        form.pgb->setValue(50);
        QCOMPARE(OrangeishPixels(form.pgb->grab().toImage()), 0);
    }

    // Tab through the window: each control shows when it has the focus.
    void everyFocusedControlShowsIt() {
        WindowDriver driver;
        Tform1& form = driver.form();
        driver.click(form.b_zufall);
        form.sg_matrix->setFocus(Qt::OtherFocusReason);
        std::map<QWidget*, QImage> unfocused;
        for (QWidget* child : form.findChildren<QWidget*>()) {
            if (child->focusPolicy() & Qt::TabFocus) {
                unfocused[child] = child->grab().toImage();
            }
        }
        QTest::keyClick(form.sg_matrix, Qt::Key_Tab);
        unfocused[form.sg_matrix] = form.sg_matrix->grab().toImage();
        int visited = 0;
        for (QWidget* focus = QApplication::focusWidget(); focus != form.sg_matrix;
             focus = QApplication::focusWidget()) {
            QVERIFY2(unfocused.count(focus) == 1, focus->metaObject()->className());
            QVERIFY2(focus->grab().toImage() != unfocused[focus], focus->metaObject()->className());
            ++visited;
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QVERIFY(form.sg_matrix->grab().toImage() != unfocused[form.sg_matrix]);
        QCOMPARE(visited, 11);
    }
};

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
