#pragma once

#include <vector>

#include "logic/random.h"
#include "logic/tip.h"
#include "support/engine/series_outcomes.h"

namespace quorx::test {

// A draw as the tests write it down: the six numbers ascending, and the
// supplementary number.
struct Draw {
    std::vector<int> numbers;
    int supplementary = 0;
};

// The draws a generator will make, told from a copy of it. A single draw
// written from the rule itself, independent of the program's draw code:
// the first six different numbers, then the next one different from them.
// A draw of a series: one outcome number below 601,304,088 as the series
// takes them (TSeriesOutcomes), written out for the tip by the engine's
// numbering of the outcomes (proven a bijection in the engine's tests); a
// forecast tells the draws of one series.
class Forecast {
public:
    explicit Forecast(const TRandom& random) : random_(random) {}

    Draw next();
    // Precondition: tip is complete.
    Draw nextOfSeries(const TTip& tip);

private:
    TRandom random_;
    TSeriesOutcomes seriesOutcomes_;
};

// Whether n is one of the draw's six numbers.
bool Drawn(const Draw& draw, int n);

// A tip of `hits` numbers of the draw, its supplementary number when asked
// for, and the lowest numbers the draw does not hold, in that order.
std::vector<int> TipAgainst(const Draw& draw, int hits, bool supplementary);

}  // namespace quorx::test
