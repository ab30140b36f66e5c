#pragma once

#include <cstdint>
#include <ostream>

#include "engine/progress_sum.h"
#include "logic/series.h"

namespace quorx::test {

// Where the progress of a series and the additions one by one part, if
// they do.
struct TProgressComparison {
    bool same = true;
    std::uint64_t draw = 0;  // the first draw where they part, from 1
    int expected = 0;        // the position there, one addition a draw
    int stretch = 0;         // the position the stretch walk gave there, or -1 for none
    std::uint64_t changes = 0;
    double sum = 0.0;  // the sum after the last draw, one addition a draw
};

inline std::ostream& operator<<(std::ostream& out, const TProgressComparison& c) {
    return out << (c.same ? "same" : "parted") << " at draw " << c.draw << ": position "
               << c.expected << " one by one, " << c.stretch << " in stretches, after " << c.changes
               << " changes";
}

// Precondition: step > 0 finite, limit >= 1.
// The positions of `limit` draws of a series, before each draw the
// rounded sum `sum = sum + step` as one addition a draw gives it, held
// against the series' stretches: a stretch from each new position on, as
// long as TProgressSum says the sum stays below the end of the position
// (PositionEnd), then TProgressSum's sum after the stretch. Every draw
// must start a stretch exactly where its position differs from the draw
// before, with that position.
inline TProgressComparison CompareProgress(double step, std::uint64_t limit) {
    TProgressComparison c;
    engine::TProgressSum sum(0.0, step);
    sum.Add(1);
    std::uint64_t stretchStart = 1;
    int stretchPosition = ProgressPosition(sum.Sum());
    std::uint64_t stretchEnd =
        stretchStart + 1 + sum.AdditionsBelow(PositionEnd(stretchPosition), limit - stretchStart);
    double naive = 0.0;
    int last = -1;
    // A position can only rise once the sum reaches the last one plus a
    // half: only then is it rounded again, which keeps this loop fast.
    double roundFrom = -1.0;
    for (std::uint64_t draw = 1; draw <= limit; ++draw) {
        naive = naive + step;
        const int position = naive >= roundFrom ? ProgressPosition(naive) : last;
        roundFrom = position + 0.5;
        const bool changed = position != last;
        const bool starts = draw == stretchStart;
        if (changed != starts || (changed && position != stretchPosition)) [[unlikely]] {
            c.same = false;
            c.draw = draw;
            c.expected = position;
            c.stretch = starts ? stretchPosition : -1;
            return c;
        }
        c.changes += changed ? 1U : 0U;
        last = position;
        if (draw + 1 == stretchEnd && draw < limit) {
            sum.Add(stretchEnd - stretchStart);
            stretchStart = stretchEnd;
            stretchPosition = ProgressPosition(sum.Sum());
            stretchEnd = stretchStart + 1 +
                         sum.AdditionsBelow(PositionEnd(stretchPosition), limit - stretchStart);
        }
    }
    c.sum = naive;
    return c;
}

}  // namespace quorx::test
