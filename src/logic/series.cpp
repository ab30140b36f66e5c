#include "logic/series.h"

namespace quorx {

TStopTarget StopTargetOf(const std::array<bool, kStopTargetItems>& checked) {
    TStopTarget target;
    for (int item = 0; item < kStopTargetItems; ++item) {
        if (checked[static_cast<std::size_t>(item)]) {
            target = StopTargetClass(item);
        }
    }
    return target;
}

}  // namespace quorx
