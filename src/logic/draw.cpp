#include "logic/draw.h"

#include "logic/random.h"

namespace quorx {

TDraw DrawNumbers() {
    TDraw draw;
    int k = 0;
    for (;;) {
        const int n = Random(kHighestNumber) + 1;
        if (draw.numbers.IsMarked(n)) {
            continue;
        }
        if (k == kDrawnNumbers) {
            draw.supplementary = static_cast<std::uint8_t>(n);
            return draw;
        }
        draw.numbers.Mark(n);
        ++k;
    }
}

}  // namespace quorx
