// The scale settings the program cannot show, judged before Qt reads them:
// each factor and dpi that is no number, not finite, less than a quarter of a
// pixel, or wider than a thousand screens, is refused with its line and
// replaced so that Qt starts at factor 1; every other stays as it is.
#include "widgets/desktop/scale_settings.h"

#include <QTest>

using quorx::widgets::JudgeScaleSettings;
using quorx::widgets::ScaleSettings;

namespace {

// The window width the verdict is judged for. A factor is refused once the window it gives is
// wider than a thousand screens of kScreenWidth, that is 1000 × 1280 = 1,280,000 pixels.
constexpr int kWindowWidth = 543;
constexpr int kScreenWidth = 1280;

// The line expected for one refused setting, in the program's own wording.
QString Line(const QString& subject) {
    return QStringLiteral("quorx: %1 kann nicht dargestellt werden; Skalierung 1").arg(subject);
}

// A null array for a setting not given.
std::optional<QByteArray> Given(const QByteArray& text) {
    // A null array stands for a setting not given, while an empty but non-null one is given empty;
    // the row on empty variables relies on that difference.
    return text.isNull() ? std::nullopt : std::optional(text);
}

// Each change as NAME=value, or -NAME where the variable goes.
QStringList Changes(const quorx::widgets::ScaleVerdict& verdict) {
    QStringList changes;
    // The changes keep the verdict's own order, so the expected lists below also fix the order
    // they come in.
    for (const auto& [name, value] : verdict.environment) {
        changes << (value ? QString::fromLatin1(name + '=' + *value)
                          : QStringLiteral("-") + QString::fromLatin1(name));
    }
    return changes;
}

// The values every factor setting is tried with; those refused.
const QList<QByteArray> kRefused{"0", "nan", "-1", "inf", "1e9", "0.2", "x1.5", "1,5", "2358"};
// 0.25 is exactly a quarter, and 2357 × 543 = 1,279,851 pixels is just inside. A leading blank is
// accepted.
const QList<QByteArray> kShown{"0.25", "1", "1.5", "3", " 2", "2357"};

}  // namespace

class ScaleSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void eachSettingIsJudged_data() {
        QTest::addColumn<QByteArray>("scaleFactor");
        QTest::addColumn<QByteArray>("screenScaleFactors");
        QTest::addColumn<QByteArray>("fontDpi");
        QTest::addColumn<QByteArray>("xftDpi");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("changes");
        const QByteArray none;

        for (const QByteArray& value : kRefused) {
            const QString shown = QString::fromLatin1(value);
            // A refused overall factor is removed from the environment, not set to 1.
            QTest::addRow("QT_SCALE_FACTOR=%s", value.constData())
                << value << none << none << none << QStringList{Line("QT_SCALE_FACTOR=" + shown)}
                << QStringList{"-QT_SCALE_FACTOR"};
            // A refused entry in the screen list is replaced by 1 where it stood, and keeps its
            // name if it had one.
            QTest::addRow("QT_SCREEN_SCALE_FACTORS=%s", value.constData())
                << none << value << none << none
                << QStringList{Line("QT_SCREEN_SCALE_FACTORS-Eintrag " + shown)}
                << QStringList{"QT_SCREEN_SCALE_FACTORS=1"};
            QTest::addRow("QT_SCREEN_SCALE_FACTORS=RIGHT=%s", value.constData())
                << none << "RIGHT=" + value << none << none
                << QStringList{Line("QT_SCREEN_SCALE_FACTORS-Eintrag RIGHT=" + shown)}
                << QStringList{"QT_SCREEN_SCALE_FACTORS=RIGHT=1"};
        }
        for (const QByteArray& value : kShown) {
            QTest::addRow("QT_SCALE_FACTOR=%s", value.constData())
                << value << none << none << none << QStringList() << QStringList();
            QTest::addRow("QT_SCREEN_SCALE_FACTORS=%s", value.constData())
                << none << value << none << none << QStringList() << QStringList();
            QTest::addRow("QT_SCREEN_SCALE_FACTORS=RIGHT=%s", value.constData())
                << none << "RIGHT=" + value << none << none << QStringList() << QStringList();
        }
        // A dpi stands for the factor dpi / 96: Qt 6.4's Fusion style
        // divides by zero at 6 and below.
        for (const QByteArray dpi :
             {"1", "2", "3", "4", "5", "6", "23", "0", "-5", "nan", "inf", "abc", "1e9"}) {
            // A refused Xft.dpi is overridden by QT_FONT_DPI=96, which stands for the factor 96 /
            // 96 = 1.
            QTest::addRow("Xft.dpi=%s", dpi.constData())
                << none << none << none << dpi << QStringList{Line("Xft.dpi=" + dpi)}
                << QStringList{"QT_FONT_DPI=96"};
            // A QT_FONT_DPI is refused only when it reads as a non-zero integer. "-5" and "23" are
            // refused that way, while "0", "nan", "abc" and "1e9" read as 0, so Qt takes no dpi
            // from them and nothing is said or changed.
            QTest::addRow("QT_FONT_DPI=%s", dpi.constData())
                << none << none << dpi << none
                << (dpi.toInt(nullptr, 0) != 0 ? QStringList{Line("QT_FONT_DPI=" + dpi)}
                                               : QStringList())
                << (dpi.toInt(nullptr, 0) != 0 ? QStringList{"QT_FONT_DPI=96"} : QStringList());
        }
        // 24 / 96 is exactly a quarter. Xft.dpi may carry a fraction, and 9600 / 96 = 100 still
        // fits.
        for (const QByteArray dpi : {"24", "96", "120", "120.5", "192", "9600"}) {
            QTest::addRow("Xft.dpi=%s", dpi.constData())
                << none << none << none << dpi << QStringList() << QStringList();
        }
        for (const QByteArray dpi : {"24", "96", "192"}) {
            QTest::addRow("QT_FONT_DPI=%s", dpi.constData())
                << none << none << dpi << none << QStringList() << QStringList();
        }

        // Replaced in place, "1;nan;2" becomes "1;1;2", so the third entry still holds 2.
        QTest::newRow("a bad entry by place among good ones keeps the others' places")
            << none << QByteArray("1;nan;2") << none << none
            << QStringList{Line("QT_SCREEN_SCALE_FACTORS-Eintrag nan")}
            << QStringList{"QT_SCREEN_SCALE_FACTORS=1;1;2"};
        QTest::newRow("bad entries by name among good ones")
            << none << QByteArray("LEFT=1;MID=0;RIGHT=2;TOP=abc") << none << none
            << QStringList{Line("QT_SCREEN_SCALE_FACTORS-Eintrag MID=0"),
                           Line("QT_SCREEN_SCALE_FACTORS-Eintrag TOP=abc")}
            << QStringList{"QT_SCREEN_SCALE_FACTORS=LEFT=1;MID=1;RIGHT=2;TOP=1"};
        QTest::newRow("empty entries name no factor")
            << none << QByteArray("1;;2;") << none << none << QStringList() << QStringList();
        QTest::newRow("empty variables are not set")
            << QByteArray("") << QByteArray("") << QByteArray("") << QByteArray("") << QStringList()
            << QStringList();

        // With QT_FONT_DPI at 96, the Xft.dpi of 3 is never read and so never judged.
        QTest::newRow("QT_FONT_DPI stands for Xft.dpi, which Qt then never reads")
            << none << none << QByteArray("96") << QByteArray("3") << QStringList()
            << QStringList();
        QTest::newRow("a QT_FONT_DPI that Qt reads no dpi from leaves Xft.dpi in force")
            << none << none << QByteArray("abc") << QByteArray("3")
            << QStringList{Line("Xft.dpi=3")} << QStringList{"QT_FONT_DPI=96"};

        // Each factor alone is shown, but together 0.5 × 0.25 = 0.125 is below a quarter. The
        // overall factor is the one removed, and the screen list stays as given.
        QTest::newRow("factors each shown that multiply to less than a quarter")
            << QByteArray("0.5") << QByteArray("LEFT=1;RIGHT=0.25") << none << none
            << QStringList{Line("QT_SCALE_FACTOR=0.5")} << QStringList{"-QT_SCALE_FACTOR"};
        // 1000 alone gives 543,000 pixels. Xft.dpi 288 multiplies in 288 / 96 = 3, and 543 × 3000
        // = 1,629,000 exceeds 1,280,000.
        QTest::newRow("a factor wider than a thousand screens times Xft.dpi's")
            << QByteArray("1000") << none << none << QByteArray("288")
            << QStringList{Line("QT_SCALE_FACTOR=1000")} << QStringList{"-QT_SCALE_FACTOR"};
        // 48 / 96 = 0.5 would take 0.25 down to 0.125, but a dpi below 96 is not multiplied in, so
        // 0.25 stands on its own.
        QTest::newRow("below 96 Xft.dpi makes no factor below 1 to multiply")
            << QByteArray("0.25") << none << none << QByteArray("48") << QStringList()
            << QStringList();
        // Lines and changes come in this order: the screen list first, then Xft.dpi, then the
        // overall factor. The refused "0" becomes "1" in "1;2".
        QTest::newRow("every setting refused at once")
            << QByteArray("nan") << QByteArray("0;2") << none << QByteArray("5")
            << QStringList{Line("QT_SCREEN_SCALE_FACTORS-Eintrag 0"), Line("Xft.dpi=5"),
                           Line("QT_SCALE_FACTOR=nan")}
            << QStringList{"QT_SCREEN_SCALE_FACTORS=1;2", "QT_FONT_DPI=96", "-QT_SCALE_FACTOR"};
        // The line break shows as '?', so the refusal stays on one line.
        QTest::newRow("a value with a line break is said on one line")
            << QByteArray("1\n2") << none << none << none
            << QStringList{Line("QT_SCALE_FACTOR=1?2")} << QStringList{"-QT_SCALE_FACTOR"};
    }
    void eachSettingIsJudged() {
        QFETCH(QByteArray, scaleFactor);
        QFETCH(QByteArray, screenScaleFactors);
        QFETCH(QByteArray, fontDpi);
        QFETCH(QByteArray, xftDpi);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, changes);
        // The fifth field is the screen width in pixels; the window width is passed separately, as
        // the second argument.
        const auto verdict = JudgeScaleSettings({Given(scaleFactor), Given(screenScaleFactors),
                                                 Given(fontDpi), Given(xftDpi), kScreenWidth},
                                                kWindowWidth);
        QCOMPARE(QStringList(verdict.lines.begin(), verdict.lines.end()), lines);
        QCOMPARE(Changes(verdict), changes);
    }

    // Without a width from the display server, the widest screen there can
    // be stands for it: 1e9 is still refused, a large factor not.
    void aScreenOfUnknownWidthIsTheWidestThereCanBe_data() {
        QTest::addColumn<QByteArray>("factor");
        QTest::addColumn<bool>("refused");
        QTest::newRow("1e9") << QByteArray("1e9") << true;
        QTest::newRow("60000") << QByteArray("60000") << false;
    }
    void aScreenOfUnknownWidthIsTheWidestThereCanBe() {
        QFETCH(QByteArray, factor);
        QFETCH(bool, refused);
        const auto verdict = JudgeScaleSettings(
            {factor, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, kWindowWidth);
        QCOMPARE(verdict.lines.size(), refused ? 1U : 0U);
    }
};

QTEST_GUILESS_MAIN(ScaleSettingsTest)
#include "scale_settings_test.moc"
