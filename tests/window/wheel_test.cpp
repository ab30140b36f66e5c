// Wheel notches from the window system, which delivers them to the widget
// under the pointer: the window hands them to the focused control.
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include "support/window_driver.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

namespace {

enum class Under { Background, TipRow, Button, List, Matrix };

QWidget* WidgetUnder(Tform1& form, Under under) {
    switch (under) {
        case Under::Background:
            break;
        case Under::TipRow:
            return form.sg_tipp;
        case Under::Button:
            return form.b_zufall;
        case Under::List:
            return form.clb->viewport();
        case Under::Matrix:
            return form.sg_matrix;
    }
    return &form;
}

// One notch toward the user, as the window system sends it: spontaneous,
// to the widget under the pointer.
void NotchDownOver(QWidget* under, QPoint position) {
    QWheelEvent event(position, under->mapToGlobal(position), QPoint(),
                      QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(under, &event);
}

QPoint PointIn(Tform1& form, Under under) {
    // A gap between the controls, right of the buttons.
    return under == Under::Background ? QPoint(302, 100)
                                      : WidgetUnder(form, under)->rect().center();
}

}  // namespace

Q_DECLARE_METATYPE(Under)

class WheelTest : public QObject {
    Q_OBJECT

private slots:
    void notchesOverTheWindowMoveTheFocusedMatrix_data() {
        QTest::addColumn<Under>("under");
        QTest::newRow("orange background") << Under::Background;
        QTest::newRow("tip row") << Under::TipRow;
        QTest::newRow("a button") << Under::Button;
        QTest::newRow("the stop-target list") << Under::List;
        QTest::newRow("the matrix itself") << Under::Matrix;
    }
    void notchesOverTheWindowMoveTheFocusedMatrix() {
        QFETCH(Under, under);
        WindowDriver driver;
        Tform1& form = driver.form();
        QVERIFY(form.sg_matrix->hasFocus());
        NotchDownOver(WidgetUnder(form, under), PointIn(form, under));
        NotchDownOver(WidgetUnder(form, under), PointIn(form, under));
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), QStringList({"8", "15", "", "", "", ""}));
        QCOMPARE(form.clb->topIndex(), 0);
        QVERIFY(form.sg_matrix->hasFocus());
    }

    // The focused list scrolls, whatever the pointer is over.
    void notchesOverTheMatrixScrollTheFocusedList() {
        WindowDriver driver;
        Tform1& form = driver.form();
        form.clb->setFocus(Qt::TabFocusReason);
        NotchDownOver(form.sg_matrix, form.sg_matrix->rect().center());
        QCOMPARE(form.clb->topIndex(), 1);
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), QStringList(6, QString()));
        QCOMPARE(form.sg_matrix->currentRow(), 0);
    }

    // A focused control with no use for the wheel lets it go by: neither
    // the control under the pointer nor the focused one changes.
    void aFocusedFieldIgnoresTheWheel() {
        WindowDriver driver;
        Tform1& form = driver.form();
        form.se_oft->setFocus(Qt::TabFocusReason);
        NotchDownOver(form.sg_matrix, form.sg_matrix->rect().center());
        NotchDownOver(form.clb->viewport(), form.clb->viewport()->rect().center());
        QCOMPARE(form.se_oft->text(), QStringLiteral("1"));
        QCOMPARE(form.sg_matrix->currentRow(), 0);
        QCOMPARE(form.clb->topIndex(), 0);
        QCOMPARE(WindowDriver::rowTexts(form.sg_tipp), QStringList(6, QString()));
    }
};

QTEST_MAIN(WheelTest)
#include "wheel_test.moc"
