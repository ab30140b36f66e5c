/*
 * Computes WCAG contrast from sRGB relative luminance. When a colour falls short of a wanted
 * ratio, it steps the colour's HSL lightness one level at a time, away from the other colour,
 * until the ratio is met.
 */
#include "widgets/paint/contrast.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace quorx::widgets {

namespace {

// Qt keeps the channels as floats; the luminance is worked out in doubles.
double Linear(float value) {
    const auto channel = static_cast<double>(value);
    // Undoes the sRGB transfer curve: a channel of 0.5 gives about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    // Converts to RGB so that colours held as HSL or HSV still yield red, green and blue channels.
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Example: white (luminance 1) against black (luminance 0) gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor WithContrast(const QColor& colour, const QColor& against, double ratio) {
    if (ContrastRatio(colour, against) >= ratio) {
        return colour;
    }
    // The direction is fixed once, from luminance rather than lightness. A colour exactly as
    // luminous as `against` is lightened.
    const bool darken = RelativeLuminance(against) > RelativeLuminance(colour);
    const QColor hsl = colour.toHsl();
    // Lightness in steps of one level of 255, toward black or white.
    for (int lightness = hsl.lightness(); lightness >= 0 && lightness <= 255;
         lightness += darken ? -1 : 1) {
        // Hue, saturation and alpha stay as they were; only lightness moves.
        const QColor candidate =
            QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness, hsl.alpha()).toRgb();
        if (ContrastRatio(candidate, against) >= ratio) {
            return candidate;
        }
    }
    // This is reached only when even lightness 0 or 255 falls short of `ratio`.
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace quorx::widgets
