#include "draw_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/outcomes.h"
#include "engine/run_draws.h"
#include "engine/tip_outcomes.h"
#include "logic/draw.h"
#include "logic/random.h"
#include "logic/run_result.h"
#include "logic/series.h"
#include "logic/tip.h"
#include "support/engine/series_outcomes.h"

namespace quorx::test {
namespace {

// Seeds whose first output has a half the chain rejects (44808: the high
// one, 56254: the low one), whose half 41 is rejected (1102), and a few
// others up to the largest; the outcomes of series meet the halves the
// bounded rule rejects in every line.
constexpr std::array<std::uint64_t, 7> kSeeds = {
    0, 1, 44808, 56254, 1102, 20261215, 18446744073709551615ULL};
constexpr TTip kTip = {3, 11, 19, 27, 35, 43};
constexpr int kValues = 16;
constexpr int kDraws = 12;
constexpr std::int32_t kSeriesDraws = 100000;
constexpr int kValuesAfter = 8;
constexpr int kOutcomesShown = 4;

// Effect: appends a blank and the number. (Appending, rather than adding
// texts, keeps GCC 12 from a false -Wrestrict on string concatenation.)
template <class Number>
void AppendNumber(std::string& text, Number number) {
    text += ' ';
    text += std::to_string(number);
}

void AppendDraw(std::string& text, const TDraw& draw) {
    draw.numbers.ForEachAscending([&](int n) { AppendNumber(text, n); });
    text += " +";
    AppendNumber(text, draw.supplementary);
}

// Effect: takes the values.
void AppendValues(std::string& text, TRandom& random, int values) {
    for (int i = 0; i < values; ++i) {
        AppendNumber(text, random.NextValue());
    }
}

std::string SeedText(std::uint64_t seed) {
    std::string text = "seed";
    AppendNumber(text, seed);
    return text;
}

std::string SeriesText(std::uint64_t seed, TStopTarget target) {
    TRandom random(seed);
    const TRunResult result = engine::RunDraws(random, kTip, kSeriesDraws, target);
    std::string text = SeedText(seed);
    text += " series";
    AppendNumber(text, kSeriesDraws);
    text += " target ";
    text += target ? std::to_string(*target) : std::string("none");
    text += ": draws";
    AppendNumber(text, result.drawsPerformed);
    text += " counters";
    for (const std::uint32_t count : result.counters) {
        AppendNumber(text, count);
    }
    text += " last";
    AppendDraw(text, result.lastDraw);
    text += " then";
    AppendValues(text, random, kValuesAfter);
    return text;
}

// The first outcomes a series would take from the seed, each with its draw
// for the tip.
std::string OutcomesText(std::uint64_t seed) {
    TRandom random(seed);
    const engine::TTipOutcomes outcomes(kTip);
    test::TSeriesOutcomes taken;
    std::string text = SeedText(seed);
    text += " outcomes:";
    for (int i = 0; i < kOutcomesShown; ++i) {
        const std::uint32_t u = taken.Next(random);
        AppendNumber(text, u);
        text += " =";
        AppendDraw(text, outcomes.Draw(u));
        text += i + 1 < kOutcomesShown ? ";" : "";
    }
    return text;
}

}  // namespace

std::vector<std::string> DrawTableLines() {
    std::vector<std::string> lines;
    for (const std::uint64_t seed : kSeeds) {
        TRandom values(seed);
        lines.push_back(SeedText(seed) + " values");
        AppendValues(lines.back(), values, kValues);

        TRandom tip(seed);
        lines.push_back(SeedText(seed) + " tip");
        for (const std::uint8_t n : RandomTip(tip)) {
            AppendNumber(lines.back(), n);
        }

        TRandom draws(seed);
        for (int i = 0; i < kDraws; ++i) {
            lines.push_back(SeedText(seed) + " draw");
            AppendNumber(lines.back(), i);
            lines.back() += ":";
            AppendDraw(lines.back(), DrawNumbers(draws));
        }

        lines.push_back(OutcomesText(seed));
        lines.push_back(SeriesText(seed, std::nullopt));
        lines.push_back(SeriesText(seed, THitClass{5}));
        lines.push_back(SeriesText(seed, THitClass{8}));
    }
    return lines;
}

}  // namespace quorx::test
