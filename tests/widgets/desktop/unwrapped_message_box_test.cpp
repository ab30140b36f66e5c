// A message box whose lines stay whole, centred on the screen by the size
// it ends up with, on the headless platform's 800-pixel screen, where
// QMessageBox wraps any text wider than 400 pixels.
#include "widgets/desktop/unwrapped_message_box.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include "widgets/desktop/centred_on_screen.h"

using quorx::widgets::UnwrappedMessageBox;

namespace {

QLabel* TextLabel(const QMessageBox& box) {
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.text()) {
            return label;
        }
    }
    return nullptr;
}

QString Line(int words) {
    QStringList line;
    for (int i = 0; i < words; ++i) {
        line << QStringLiteral("Abzocke");
    }
    return line.join(QLatin1Char(' '));
}

}  // namespace

class UnwrappedMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void linesStayWholeWhereTheScreenHasRoom() {
        UnwrappedMessageBox box;
        box.setText(Line(10) + QLatin1Char('\n') + Line(6));
        QLabel* label = TextLabel(box);
        QVERIFY(label);
        const int lineWidth = label->fontMetrics().horizontalAdvance(Line(10));
        QVERIFY2(lineWidth > 400 && lineWidth < 700, qPrintable(QString::number(lineWidth)));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(!label->wordWrap());
        QVERIFY(label->width() >= lineWidth);
        QCOMPARE(label->height(), label->sizeHint().height());
        // What asks for a new layout does not wrap it again.
        QTest::qWait(50);
        QVERIFY(!label->wordWrap());
        QVERIFY(label->width() >= lineWidth);
    }

    // Wrapped at word boundaries in a box as wide as the screen, as high as
    // all its lines need: the second line too is shown, none is cut.
    void aLineWiderThanTheScreenWraps() {
        UnwrappedMessageBox box;
        box.setText(Line(40) + QLatin1Char('\n') + Line(3));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QLabel* label = TextLabel(box);
        QVERIFY(label->wordWrap());
        QVERIFY(box.width() <= box.screen()->availableGeometry().width());
        QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                 qPrintable(QStringLiteral("%1 high for %2 needed")
                                .arg(label->height())
                                .arg(label->heightForWidth(label->width()))));
        QVERIFY(label->geometry().bottom() < box.height());
    }

    // Without a window manager nothing frames the box: centred by the size
    // it takes once its text is laid out, not the one it is shown with.
    void theBoxIsCentredByTheSizeItEndsUpWith() {
        UnwrappedMessageBox box;
        box.setText(Line(10) + QLatin1Char('\n') + Line(6));
        quorx::widgets::KeepCentredOnScreen(&box, nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QPoint centre = box.screen()->availableGeometry().center();
        QTRY_VERIFY2((box.frameGeometry().center() - centre).manhattanLength() <= 1,
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(box.frameGeometry().x())
                                    .arg(box.frameGeometry().y())
                                    .arg(box.width())
                                    .arg(box.height())));
    }
};

QTEST_MAIN(UnwrappedMessageBoxTest)
#include "unwrapped_message_box_test.moc"
