/*
 * Counts exact colour matches by visiting every pixel of the area.
 */
#include "support/pixels.h"

namespace quorx::test {

int CountPixels(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    // QRect's bottom() and right() are inclusive, hence the <=.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

}  // namespace quorx::test
