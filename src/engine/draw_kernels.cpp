#include "engine/draw_kernels.h"

#include "logic/assert.h"
#include "logic/number_marks.h"

namespace quorx::engine {
namespace {

// What the checked builds hold every call to: the named rules below, so
// that a broken one says which it is.

[[maybe_unused]] bool LookBehindHoldsZeros(const std::uint8_t* entry) {
    for (int i = 1; i <= TDrawKernels::kLookBehind; ++i) {
        if (entry[-i] != 0) {
            return false;
        }
    }
    return true;
}

[[maybe_unused]] bool EntriesAreNumbers(const std::uint8_t* entry, int entries) {
    for (int p = 0; p < entries; ++p) {
        if (entry[p] < 1 || entry[p] > kHighestNumber) {
            return false;
        }
    }
    return true;
}

// A measured draw takes 7 to 9 entries and ends within the batch: the
// series loop steps by the lengths without looking at the end.
[[maybe_unused]] bool MeasuredDrawsEndInTheBatch(const std::uint8_t* length, int entries) {
    for (int p = 0; p <= entries; ++p) {
        const int l = length[p];
        if (l != 0 && (l < 7 || l > TDrawKernels::kFastDrawLength || p + l > entries)) {
            return false;
        }
    }
    return true;
}

[[maybe_unused]] bool PairsAddUp(const std::uint8_t* length, const std::uint8_t* pair,
                                 int entries) {
    for (int p = 0; p <= entries; ++p) {
        const int l = length[p];
        if (pair[p] != (l != 0 ? l + length[p + l] : 0)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void TDrawKernels::MarkDraws(const std::uint8_t* entry, int entries, std::uint64_t tipBits,
                             std::uint8_t* length, std::uint8_t* pair, std::uint8_t* code) const {
    QUORX_ASSERT(entries >= 0 && entries <= kMaxEntries);
    QUORX_ASSERT(LookBehindHoldsZeros(entry));
    QUORX_ASSERT(EntriesAreNumbers(entry, entries));
    markDraws(entry, entries, tipBits, length, pair, code);
    QUORX_ASSERT(MeasuredDrawsEndInTheBatch(length, entries));
    QUORX_ASSERT(PairsAddUp(length, pair, entries));
}

}  // namespace quorx::engine
