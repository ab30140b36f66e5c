/*
 * Turns hit-class odds into the German tooltip texts of stop targets and result rows. TOdds comes
 * from HitClassOdds, or from ResultRowOdds for a table row. OddsPercentText reuses the result
 * table's PercentText so tooltip and table show a share the same way. GroupedNumberText writes the
 * counts and mean draw numbers with digit groups and the caller's decimal separator.
 */
#include "logic/odds_text.h"

#include <cmath>

#include "logic/result_rows.h"

namespace quorx {

namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";

}  // namespace

// Row 0 and any row outside 1 to 7 get favourable equal to outcomes, a probability of exactly 1.
TOdds ResultRowOdds(int row) {
    if (row <= 0 || row > static_cast<int>(kResultRowClasses.size())) {
        TOdds all;
        all.favourable = all.outcomes;
        return all;
    }
    return HitClassOdds(kResultRowClasses[static_cast<std::size_t>(row - 1)]);
}

// Example: 1234567.891 with one decimal scales to 12345679, giving whole "1234567" and fraction
// "9", then "1 234 567,9" with no-break spaces and separator ",".
std::string GroupedNumberText(long double value, int decimals, std::string_view separator) {
    long double scale = 1.0L;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10.0L;
    }
    const auto scaled = static_cast<std::uint64_t>(std::llroundl(value * scale));
    const auto unit = static_cast<std::uint64_t>(scale);
    const std::string whole = std::to_string(scaled / unit);
    std::string fraction;
    if (decimals > 0) {
        fraction = std::to_string(scaled % unit);
        // scaled % unit can have fewer digits than decimals, so leading zeros are put back: 3.05
        // with two decimals gives remainder 5, padded to "05".
        fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    }
    // Trailing zeros go after padding, so 2.50 shows as "2,5" and 3.00 as "3" with no separator.
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string text;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A space goes before each digit that has a multiple of three digits from it to the end,
        // so 7 digits split 1, 3, 3.
        if (i != 0 && (whole.size() - i) % 3 == 0) {
            text += kNoBreakSpace;
        }
        text += whole[i];
    }
    if (!fraction.empty()) {
        text += separator;
        text += fraction;
    }
    return text;
}

std::string OddsPercentText(const TOdds& odds, std::string_view separator) {
    // Per C(49, 6) draws every class has a whole count, which the result
    // table's own rule turns into its percentage.
    const auto count = static_cast<std::uint32_t>(odds.PerSixOutOf49());
    const auto draws = static_cast<std::uint32_t>(kSixOutOf49);
    std::string text(PercentText(count, draws, separator).View());
    // Class 6 has 43 favourable outcomes, one of 13,983,816 draws. That is about 0.00000715%,
    // which rounds to 0 millionths, so it would read "0%".
    if (text == "0%" && odds.favourable != 0) {
        text = "unter 0";
        text += separator;
        text += "0001%";
    }
    return text;
}

std::string StopTargetOddsText(THitClass hitClass, std::string_view separator) {
    const TOdds odds = HitClassOdds(hitClass);
    // Rounded to one decimal once and used in both the first and the last line.
    const std::string meanDraws =
        GroupedNumberText(static_cast<long double>(odds.MeanDrawsUntilFirst()), 1, separator);
    std::string text =
        "Chance je Ziehung: 1 zu " + meanDraws + " (" + OddsPercentText(odds, separator) + ")\n";
    text += GroupedNumberText(static_cast<long double>(odds.PerSixOutOf49()), 0, separator) +
            " von " + GroupedNumberText(static_cast<long double>(kSixOutOf49), 0, separator) +
            " möglichen Ziehungen\n";
    text += "Im Mittel zum ersten Mal nach " + meanDraws + " Ziehungen";
    return text;
}

std::string ResultRowOddsText(int row, std::optional<std::uint32_t> drawsPerformed,
                              std::string_view separator) {
    const TOdds odds = ResultRowOdds(row);
    std::string text = "Erwarteter Anteil: " + OddsPercentText(odds, separator);
    if (drawsPerformed) {
        // The mean count over the draws performed, in long double. For row 0 this is the draws
        // themselves.
        const long double expected = static_cast<long double>(*drawsPerformed) *
                                     static_cast<long double>(odds.favourable) /
                                     static_cast<long double>(odds.outcomes);
        std::string count = GroupedNumberText(expected, 2, separator);
        // A positive expectation below 0.005 would round to "0", so it reads "unter 0,01".
        if (count == "0" && expected > 0.0L) {
            count = "unter 0" + std::string(separator) + "01";
        }
        text += "\nErwartete Anzahl bei " +
                GroupedNumberText(static_cast<long double>(*drawsPerformed), 0, separator) +
                " Ziehungen: " + count;
    }
    return text;
}

}  // namespace quorx
