#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace quorx::widgets {

// The settings Qt takes the scale of the screens from, as the desktop gave
// them to the program; each absent where it is not set.
struct ScaleSettings {
    std::optional<QByteArray> scaleFactor;         // QT_SCALE_FACTOR
    std::optional<QByteArray> screenScaleFactors;  // QT_SCREEN_SCALE_FACTORS
    std::optional<QByteArray> fontDpi;             // QT_FONT_DPI, which stands for Xft.dpi
    std::optional<QByteArray> xftDpi;              // the X resource Xft.dpi
    // The screen's width in device pixels, where the display server told it.
    std::optional<int> screenWidth;
};

// What becomes of the settings the program cannot show: one line for the
// user on each, and the environment that makes Qt start at factor 1 for
// it instead (a variable given a value, or unset where there is none).
struct ScaleVerdict {
    std::vector<QString> lines;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> environment;
};

// Refuses each factor, and each dpi read as the factor it stands for
// (dpi / 96), that is not a number, not finite, below a quarter (a pixel
// of the window's layout would be less than a quarter of a device pixel,
// and Qt's styles divide by sizes rounded to nothing below it) or so large
// that the window would be wider than a thousand screens; and a factor
// that is out of these bounds only multiplied by another. Texts Qt reads
// as no number at all are refused as well, since the user meant a scale
// the program does not show. Empty texts are taken as not set.
// `windowWidth`: the widest the window gets, in logical pixels (> 0).
ScaleVerdict JudgeScaleSettings(const ScaleSettings& settings, int windowWidth);

// The settings of this program's environment and display, judged, each
// refusal said on standard error and the environment set to start at
// factor 1 instead. Before the application object exists, which is when
// Qt reads them.
void RefuseUnshowableScale(int windowWidth);

}  // namespace quorx::widgets
