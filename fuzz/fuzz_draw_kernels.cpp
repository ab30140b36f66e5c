// The batch kernels of the series loop, every one this processor can run,
// against a model that follows each draw entry by entry.
//
// Input: byte 0 picks how many different numbers the batch uses (7 to 49:
// few numbers crowd repeats together), bytes 1 to 8 are the tip's bits,
// every later byte is one entry, taken from the highest numbers.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "logic/engine/draw_kernels.h"
#include "logic/evaluation.h"

namespace {

using quorx::engine::TDrawKernels;

struct TModelDraw {
    int length = 0;  // 0: more than nine entries, or past the batch
    int code = 0;
};

TModelDraw ModelDraw(const std::vector<std::uint8_t>& entries, std::size_t p,
                     std::uint64_t tipBits) {
    std::array<std::uint8_t, quorx::kDrawnNumbers> numbers{};
    std::size_t drawn = 0;
    for (std::size_t k = p; k < entries.size() && k < p + TDrawKernels::kFastDrawLength; ++k) {
        bool repeated = false;
        for (std::size_t i = 0; i < drawn; ++i) {
            repeated = repeated || numbers[i] == entries[k];
        }
        if (repeated) {
            continue;
        }
        if (drawn == numbers.size()) {
            // The nine entries must lie in the batch, whatever this draw takes.
            if (p + TDrawKernels::kFastDrawLength > entries.size()) {
                return {};
            }
            int hits = 0;
            for (const std::uint8_t n : numbers) {
                hits += static_cast<int>((tipBits >> n) & 1);
            }
            return {static_cast<int>(k - p + 1),
                    quorx::EvaluationCode(hits, ((tipBits >> entries[k]) & 1) != 0)};
        }
        numbers[drawn++] = entries[k];
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) {
        return 0;
    }
    const int alphabet = 7 + data[0] % 43;
    std::uint64_t tipBits = 0;
    std::memcpy(&tipBits, data + 1, sizeof tipBits);
    std::vector<std::uint8_t> entries;
    for (std::size_t i = 9; i < size && entries.size() < TDrawKernels::kMaxEntries; ++i) {
        entries.push_back(static_cast<std::uint8_t>(50 - alphabet + data[i] % alphabet));
    }
    const int count = static_cast<int>(entries.size());

    std::vector<TModelDraw> expected(entries.size());
    for (std::size_t p = 0; p < entries.size(); ++p) {
        expected[p] = ModelDraw(entries, p, tipBits);
    }

    std::vector<std::uint8_t> padded(
        TDrawKernels::kLookBehind + entries.size() + TDrawKernels::kLookAhead, 0);
    std::copy(entries.begin(), entries.end(), padded.begin() + TDrawKernels::kLookBehind);
    for (const TDrawKernels* kernels : quorx::engine::AvailableDrawKernels()) {
        std::vector<std::uint8_t> lengths(entries.size() + TDrawKernels::kLookAhead);
        std::vector<std::uint8_t> codes(lengths.size());
        kernels->markDraws(padded.data() + TDrawKernels::kLookBehind, count, tipBits,
                           lengths.data(), codes.data());
        for (std::size_t p = 0; p < entries.size(); ++p) {
            if (lengths[p] != expected[p].length ||
                (expected[p].length != 0 && codes[p] != expected[p].code)) {
                std::abort();
            }
        }
    }
    return 0;
}
