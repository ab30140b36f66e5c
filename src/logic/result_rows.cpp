/*
 * Turns a run result into the result table: counts in label order and percentage texts.
 * PercentMillionths computes the share, and PercentText writes it with at most four decimals.
 */
#include "logic/result_rows.h"

#include <charconv>

#include "logic/assert.h"
#include "logic/extended_precision.h"

namespace quorx {

std::array<std::uint32_t, kResultRows> ResultRowCounts(const TRunResult& result) {
    const THitCounters& c = result.counters;
    // The order matches kResultRowLabels: draws first, then counters 3, 7, 4, 8, 5, 9, 6.
    return {result.drawsPerformed, c[3], c[7], c[4], c[8], c[5], c[9], c[6]};
}

TShortText CountText(std::uint32_t count) {
    // A 32-bit count has at most ten digits, so sixteen chars always hold it.
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr;
    TShortText text;
    text.Append({digits.data(), static_cast<std::size_t>(end - digits.data())});
    return text;
}

std::uint64_t PercentMillionths(std::uint32_t count, std::uint32_t draws) {
    QUORX_ASSERT(draws >= 1 && count <= draws);
    // Zero skips the extended arithmetic and is exactly 0.
    if (count == 0) {
        return 0;
    }
    return RoundedToInteger(ExtendedProduct(ExtendedQuotient(count, draws), 1000000));
}

TShortText PercentText(std::uint32_t count, std::uint32_t draws, std::string_view separator) {
    // millionths / 10^4 with at most four decimals, written as the general
    // format with 15 significant digits writes it: no trailing zeros, no
    // separator for a whole number.
    const std::uint64_t millionths = PercentMillionths(count, draws);
    // Example: 81 of 640 gives 126563 millionths, whole part 12 and fraction 6563, so "12,6563%".
    // For 1 of 8, 125000 gives fraction 5000, stripped to "5", so "12,5%".
    TShortText text = CountText(static_cast<std::uint32_t>(millionths / 10000));
    std::uint64_t fraction = millionths % 10000;
    if (fraction != 0) {
        int digits = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        std::array<char, 4> decimals{};
        // Digits are filled from the right, so a fraction like 0500 stripped to 05 keeps its
        // leading zero.
        for (int i = digits - 1; i >= 0; --i) {
            decimals[static_cast<std::size_t>(i)] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        text.Append(separator);
        text.Append({decimals.data(), static_cast<std::size_t>(digits)});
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
