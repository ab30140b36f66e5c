/*
 * Parses a signed decimal int by adding up digits in 64 bits and giving up once the running
 * magnitude passes the bound for its sign.
 */
#include "widgets/controls/decimal_int.h"

#include <cstdint>
#include <limits>

namespace quorx::widgets {

std::optional<int> ReadDecimalInt(QStringView text) {
    qsizetype position = 0;
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        position = 1;
    }
    // Empty text or a lone sign has no digits.
    if (position == text.size()) {
        return std::nullopt;
    }
    // The magnitude of the most negative int is one more than the largest int.
    const std::int64_t limit = std::int64_t{std::numeric_limits<int>::max()} + (negative ? 1 : 0);
    std::int64_t magnitude = 0;
    for (; position < text.size(); ++position) {
        const char16_t digit = text[position].unicode();
        if (digit < u'0' || digit > u'9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (digit - u'0');
        // Checked after every digit, so the magnitude stays within ten times the bound plus nine
        // and cannot overflow 64 bits; "-2147483648" reaches exactly its limit and passes.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace quorx::widgets
