/*
 * Reads the stop-target checkboxes into a hit class and computes the per-draw step of the progress
 * sum.
 */
#include "logic/series.h"

#include "logic/extended_precision.h"

namespace quorx {

TStopTarget StopTargetOf(const std::array<bool, kStopTargetItems>& checked) {
    TStopTarget target;
    for (int item = 0; item < kStopTargetItems; ++item) {
        // Each later checked item overwrites the target, so the highest checked index wins. With
        // none checked, the target stays empty.
        if (checked[static_cast<std::size_t>(item)]) {
            target = StopTargetClass(item);
        }
    }
    return target;
}

double ProgressStep(std::int32_t n) {
    QUORX_ASSERT(n >= 1);
    return RoundedToDouble(
        ExtendedProduct(ExtendedQuotient(1, static_cast<std::uint32_t>(n)), 100));
}

}  // namespace quorx
