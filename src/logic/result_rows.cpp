#include "logic/result_rows.h"

#include <charconv>
#include <cmath>

namespace quorx {

std::array<std::uint32_t, kResultRows> ResultRowCounts(const TRunResult& result) {
    const THitCounters& c = result.counters;
    return {result.drawsPerformed, c[3], c[7], c[4], c[8], c[5], c[9], c[6]};
}

TShortText CountText(std::uint32_t count) {
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr;
    TShortText text;
    text.Append({digits.data(), static_cast<std::size_t>(end - digits.data())});
    return text;
}

TShortText PercentText(std::uint32_t count, std::uint32_t draws, std::string_view separator) {
    // All in 80-bit long double: the ratio, scaled to millionths, rounded
    // to an integer (the default rounding mode: nearest, ties to even),
    // divided back to a percentage with at most four decimals. A share that
    // is exactly halfway between two millionths reaches the rounding as the
    // two roundings before it left it, a hair above or below the half or
    // on it, so it may show the odd neighbour: 81 of 640 reads 12.6563%.
    const long double ratio = static_cast<long double>(count) / static_cast<long double>(draws);
    const long double scaled = ratio * 1000000.0L;
    const long long rounded = std::llrint(scaled);
    const long double percent = static_cast<long double>(rounded) / 10000.0L;

    // General format with 15 significant digits: fixed-point for these
    // values, no trailing zeros, no separator for a whole number. to_chars
    // always writes a point, whatever the C locale says.
    std::array<char, 40> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), percent,
                                   std::chars_format::general, 15)
                         .ptr;
    TShortText text;
    for (const char* p = digits.data(); p != end; ++p) {
        if (*p == '.') {
            text.Append(separator);
        } else {
            text.Append({p, 1});
        }
    }
    text.Append("%");
    return text;
}

TShortText HitText(const TEvaluation& evaluation) {
    TShortText text = CountText(static_cast<std::uint32_t>(evaluation.hits));
    text.Append(evaluation.supplementaryHit ? " Treffer + Zz." : " Treffer");
    return text;
}

}  // namespace quorx
