#include "logic/series.h"

namespace quorx {

TStopTarget StopTargetOf(const std::array<bool, kStopTargetItems>& checked) {
    TStopTarget target;
    for (std::size_t i = 0; i < checked.size(); ++i) {
        if (checked[i]) {
            target = static_cast<THitClass>(i + 3);
        }
    }
    return target;
}

}  // namespace quorx
