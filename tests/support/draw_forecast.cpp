/*
 * Tells coming draws from its own copy of the generator. next applies the draw rule directly,
 * nextOfSeries writes series outcomes out for the tip, and TipAgainst builds tips with a chosen
 * number of hits.
 */
#include "support/draw_forecast.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/outcomes.h"
#include "engine/tip_outcomes.h"

namespace quorx::test {

Draw Forecast::next() {
    Draw draw;
    std::array<bool, 50> drawn{};
    // The loop ends only when the seventh distinct number becomes the supplementary; repeats are
    // skipped without taking a place.
    while (draw.supplementary == 0) {
        const int n = static_cast<int>(random_.NextValue()) + 1;
        if (drawn[static_cast<std::size_t>(n)]) {
            continue;
        }
        if (draw.numbers.size() == 6) {
            draw.supplementary = n;
        } else {
            drawn[static_cast<std::size_t>(n)] = true;
            draw.numbers.push_back(n);
        }
    }
    std::sort(draw.numbers.begin(), draw.numbers.end());
    return draw;
}

Draw Forecast::nextOfSeries(const TTip& tip) {
    const TDraw outcome = engine::TTipOutcomes(tip).Draw(seriesOutcomes_.Next(random_));
    Draw draw;
    outcome.numbers.ForEachAscending([&](int n) { draw.numbers.push_back(n); });
    draw.supplementary = outcome.supplementary;
    return draw;
}

bool Drawn(const Draw& draw, int n) {
    return std::find(draw.numbers.begin(), draw.numbers.end(), n) != draw.numbers.end();
}

std::vector<int> TipAgainst(const Draw& draw, int hits, bool supplementary) {
    std::vector<int> tip(draw.numbers.begin(), draw.numbers.begin() + hits);
    if (supplementary) {
        tip.push_back(draw.supplementary);
    }
    // Example: draw {2, 13, 24, 31, 38, 49}, supplementary 7, three hits with supplementary gives
    // {2, 13, 24, 7, 1, 3}, left unsorted.
    for (int n = 1; tip.size() < 6; ++n) {
        if (!Drawn(draw, n) && n != draw.supplementary) {
            tip.push_back(n);
        }
    }
    return tip;
}

}  // namespace quorx::test
