#pragma once

class QColor;

namespace quorx::widgets {

// Contrast as WCAG 2.1 measures it: the ratio of the lighter colour's
// relative luminance to the darker one's, each plus 0.05, from 1 (the same)
// to 21 (black and white). Text wants 4.5, large text and the parts of a
// control that must be seen 3.
double ContrastRatio(const QColor& a, const QColor& b);

// `colour`, darker or lighter (of the same hue), whichever takes it away
// from `against`, by just as much as the two need to reach `ratio`; as it
// is if they do already. Black or white if even that falls short.
QColor WithContrast(const QColor& colour, const QColor& against, double ratio);

}  // namespace quorx::widgets
