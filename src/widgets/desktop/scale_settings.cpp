#include "widgets/desktop/scale_settings.h"

#include <QList>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "widgets/desktop/display_scale_facts.h"

namespace quorx::widgets {

namespace {

// Below this a pixel of the layout is less than a quarter of a device
// pixel, and Qt 6.4's Fusion style divides by arrow sizes rounded to
// nothing (a dpi of 6 and below).
constexpr double kSmallestFactor = 0.25;
// The window may be that many screens wide, and no wider: far beyond any
// screen a factor is meant for, yet its sizes stay well within an int.
constexpr double kWidestInScreens = 1000;
// Where the display server tells no width: no screen is wider than a
// window coordinate reaches on X11.
constexpr int kWidestScreen = 32767;
// The dpi at factor 1.
constexpr int kBaseDpi = 96;

QString Line(const QString& subject) {
    return QStringLiteral("quorx: %1 kann nicht dargestellt werden; Skalierung 1").arg(subject);
}

// The value as the user gave it, on the one line it is said on.
QString Shown(QStringView text) {
    QString shown = text.toString();
    std::replace_if(
        shown.begin(), shown.end(), [](QChar c) { return c.category() == QChar::Other_Control; },
        QChar(u'?'));
    return shown;
}

class Judge {
public:
    Judge(int windowWidth, std::optional<int> screenWidth)
        : widest_(kWidestInScreens * std::max(1, screenWidth.value_or(kWidestScreen))),
          windowWidth_(windowWidth) {}

    bool showable(double factor) const {
        return std::isfinite(factor) && factor >= kSmallestFactor &&
               windowWidth_ * factor <= widest_;
    }

    // A factor Qt read from `text`, or none where it read no number.
    bool showable(bool read, double factor) const { return read && showable(factor); }

private:
    double widest_;
    double windowWidth_;
};

// One entry of QT_SCREEN_SCALE_FACTORS, taken apart as Qt does: a factor
// by the screen's name (`NAME=factor`, split at the last '=') or by its
// place in the list.
struct ScreenEntry {
    QString name;  // empty in a list by place
    QString factorText;
};

ScreenEntry EntryOf(const QString& text) {
    const qsizetype equals = text.lastIndexOf(u'=');
    if (equals > 0) {
        return {text.left(equals), text.mid(equals + 1)};
    }
    return {QString(), text};
}

}  // namespace

ScaleVerdict JudgeScaleSettings(const ScaleSettings& settings, int windowWidth) {
    const Judge judge(windowWidth, settings.screenWidth);
    ScaleVerdict verdict;
    // The factors each screen may get besides the overall one, which
    // multiplies them: at least the one without a setting of its own.
    std::vector<double> screenFactors{1.0};

    if (settings.screenScaleFactors && !settings.screenScaleFactors->isEmpty()) {
        // A refused entry says 1 in its place: left out, Qt would give the
        // next entry's factor to its screen.
        QStringList entries = QString::fromLocal8Bit(*settings.screenScaleFactors).split(u';');
        bool refused = false;
        for (QString& text : entries) {
            if (text.isEmpty()) {
                continue;
            }
            const ScreenEntry entry = EntryOf(text);
            bool read = false;
            const double factor = QStringView(entry.factorText).toDouble(&read);
            if (judge.showable(read, factor)) {
                screenFactors.push_back(factor);
                continue;
            }
            verdict.lines.push_back(
                Line(QStringLiteral("QT_SCREEN_SCALE_FACTORS-Eintrag %1").arg(Shown(text))));
            text = entry.name.isEmpty() ? QStringLiteral("1") : entry.name + QStringLiteral("=1");
            refused = true;
        }
        if (refused) {
            verdict.environment.emplace_back("QT_SCREEN_SCALE_FACTORS",
                                             entries.join(u';').toLocal8Bit());
        }
    }

    // QT_FONT_DPI, where Qt reads a dpi from it, stands for Xft.dpi. Of a
    // dpi below 96 Qt makes no factor below 1, but paints its styles
    // smaller by it.
    bool fontDpiRead = false;
    const int fontDpi = settings.fontDpi ? settings.fontDpi->toInt(&fontDpiRead, 0) : 0;
    std::optional<std::pair<QString, double>> dpi;
    bool dpiRead = true;
    if (fontDpiRead && fontDpi != 0) {
        dpi.emplace(QStringLiteral("QT_FONT_DPI"), fontDpi);
    } else if (settings.xftDpi && !settings.xftDpi->isEmpty()) {
        dpi.emplace(QStringLiteral("Xft.dpi"), settings.xftDpi->toDouble(&dpiRead));
    }
    if (dpi) {
        const double factor = dpi->second / kBaseDpi;
        if (judge.showable(dpiRead, factor)) {
            screenFactors.push_back(std::max(1.0, factor));
        } else {
            const QByteArray& text =
                dpi->first == QLatin1String("Xft.dpi") ? *settings.xftDpi : *settings.fontDpi;
            verdict.lines.push_back(Line(dpi->first + u'=' + Shown(QString::fromLocal8Bit(text))));
            verdict.environment.emplace_back("QT_FONT_DPI", QByteArray::number(kBaseDpi));
        }
    }

    if (settings.scaleFactor && !settings.scaleFactor->isEmpty()) {
        bool read = false;
        const double factor = settings.scaleFactor->toDouble(&read);
        const bool showable =
            judge.showable(read, factor) &&
            std::all_of(screenFactors.begin(), screenFactors.end(),
                        [&](double screenFactor) { return judge.showable(factor * screenFactor); });
        if (!showable) {
            verdict.lines.push_back(Line(QStringLiteral("QT_SCALE_FACTOR=") +
                                         Shown(QString::fromLocal8Bit(*settings.scaleFactor))));
            verdict.environment.emplace_back("QT_SCALE_FACTOR", std::nullopt);
        }
    }
    return verdict;
}

void RefuseUnshowableScale(int windowWidth) {
    const auto variable = [](const char* name) -> std::optional<QByteArray> {
        if (qEnvironmentVariableIsEmpty(name)) {
            return std::nullopt;
        }
        return qgetenv(name);
    };
    const DisplayScaleFacts display = ReadDisplayScaleFacts();
    const ScaleVerdict verdict =
        JudgeScaleSettings({variable("QT_SCALE_FACTOR"), variable("QT_SCREEN_SCALE_FACTORS"),
                            variable("QT_FONT_DPI"), display.xftDpi, display.screenWidth},
                           windowWidth);
    for (const QString& line : verdict.lines) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
    for (const auto& [name, value] : verdict.environment) {
        if (value) {
            qputenv(name.constData(), *value);
        } else {
            qunsetenv(name.constData());
        }
    }
}

}  // namespace quorx::widgets
