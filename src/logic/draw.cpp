#include "logic/draw.h"

#include "logic/random.h"

namespace quorx {

TDraw DrawNumbers(TRandom& random) {
    TDrawWalk walk;
    while (!walk.Take(static_cast<int>(random.NextValue()) + 1)) {
    }
    return walk.Draw();
}

}  // namespace quorx
