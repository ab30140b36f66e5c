// On a machine with neither Arial nor a face of its metrics (the test runs
// with a font configuration that holds DejaVu alone), the window sets its
// texts in its own copy of Liberation Sans, and they fit as designed.
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "logic/result_rows.h"
#include "support/window_driver.h"
#include "widgets/controls/check_list_box.h"
#include "widgets/controls/spin_edit.h"
#include "widgets/controls/string_grid.h"

class FontFallbackTest : public QObject {
    Q_OBJECT

private slots:
    // Without this the test would prove nothing.
    void theMachineLacksArialAndItsTwins() {
        QFont arial(QStringLiteral("Arial"));
        arial.setBold(true);
        const QString resolved = QFontInfo(arial).family();
        QVERIFY2(resolved != QLatin1String("Arial") && resolved != QLatin1String("Liberation Sans"),
                 qPrintable(resolved));
    }

    void theProgramCarriesTheFace() {
        QVERIFY(QFile::exists(QStringLiteral(":/fonts/LiberationSans-Bold.ttf")));
    }

    void everyControlUsesTheEmbeddedFace() {
        WindowDriver driver;
        Tform1& form = driver.form();
        const QList<QWidget*> controls = {
            form.sg_tipp, form.sg_ziehung, form.Label2,    form.Button1,   form.e_zusatz,
            form.se_oft,  form.l_stop,     form.clb,       form.b_zufall,  form.b_start,
            form.b_neu,   form.b_close,    form.sg_matrix, form.l_loading, form.sg_ausgabe};
        for (QWidget* control : controls) {
            const QFontInfo info(control->font());
            QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
            QVERIFY(info.bold());
        }
    }

    // The texts the fallback face used to clip.
    void theTextsFitTheirControls() {
        WindowDriver driver;
        Tform1& form = driver.form();
        const QFontMetrics stop(form.l_stop->font());
        QVERIFY(stop.horizontalAdvance(form.l_stop->text()) <= form.l_stop->width());
        QVERIFY2(qAbs(form.Label2->width() - 79) <= 3,
                 qPrintable(QString::number(form.Label2->width())));
        const QFontMetrics table(form.sg_ausgabe->font());
        for (int row = 0; row < quorx::kResultRows; ++row) {
            const QString label = form.sg_ausgabe->cell(0, row);
            QVERIFY2(table.horizontalAdvance(label) <= form.sg_ausgabe->columnWidth(0) - 2,
                     qPrintable(label));
        }
        QVERIFY(table.horizontalAdvance(QStringLiteral("1.6423%")) <= 85 - 2);
        const QFontMetrics matrix(form.sg_matrix->font());
        QVERIFY(matrix.horizontalAdvance(QStringLiteral("49")) <= 30 - 2);
    }
};

QTEST_MAIN(FontFallbackTest)
#include "font_fallback_test.moc"
