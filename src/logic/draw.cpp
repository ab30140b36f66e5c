#include "logic/draw.h"

#include "logic/assert.h"
#include "logic/random.h"

namespace quorx {

namespace {

// The draw rule, one value at a time.
class TDrawWalk {
public:
    // Precondition: 1 <= n <= 49, and the draw is not complete yet.
    // Effect: takes the value n; true once n completed the draw as its
    // supplementary number.
    constexpr bool Take(int n) {
        QUORX_ASSERT(n >= 1 && n <= kHighestNumber);
        QUORX_ASSERT(draw_.supplementary == 0);
        // Only the end of the draw branches: a repeat is marked already,
        // so marking it again and counting it as nothing new leaves the
        // draw as it is, with no branch on whether n repeats.
        const bool fresh = !draw_.numbers.IsMarked(n);
        if (fresh & (count_ == kDrawnNumbers)) {
            draw_.supplementary = static_cast<std::uint8_t>(n);
            return true;
        }
        draw_.numbers.Mark(n);
        count_ += fresh ? 1 : 0;
        return false;
    }

    // Precondition: Take() returned true.
    constexpr const TDraw& Draw() const {
        QUORX_ASSERT(draw_.supplementary != 0);
        return draw_;
    }

private:
    TDraw draw_;
    int count_ = 0;
};

}  // namespace

TDraw DrawNumbers(TRandom& random) {
    TDrawWalk walk;
    while (!walk.Take(static_cast<int>(random.NextValue()) + 1)) {
    }
    return walk.Draw();
}

}  // namespace quorx
