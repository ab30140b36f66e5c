#pragma once

#include <optional>
#include <string_view>

#include "logic/number_marks.h"

namespace quorx {

// The lottery number a text on screen shows: plain decimal digits with a
// value 1 to 49. Anything else, the empty text included, shows no number.
constexpr std::optional<int> ReadLotteryNumber(std::u16string_view text) {
    if (text.empty() || text.size() > 2) {
        return std::nullopt;
    }
    int value = 0;
    for (const char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c - u'0');
    }
    if (value < 1 || value > kHighestNumber) {
        return std::nullopt;
    }
    return value;
}

}  // namespace quorx
