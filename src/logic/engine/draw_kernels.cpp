/*
 * Finds, for a batch of entries, the length and evaluation code of the draw starting at each
 * position, and picks the kernel tables this processor may use. The portable kernel walks each
 * position through TDrawWalk. AvailableDrawKernels builds its list once: portable first, then
 * SSE4.1 and AVX2 as the processor reports them. BestDrawKernels takes the last entry of that
 * list, or nullptr when only the portable kernel is there.
 */
#include "logic/engine/draw_kernels.h"

#include <array>

#include "logic/draw.h"
#include "logic/evaluation.h"

#if defined(__x86_64__)
#include "logic/engine/draw_kernels_x86.h"
#endif

namespace quorx::engine {
namespace {

// The draw at each position, walked entry by entry through the draw rule.
void MarkDrawsPortable(const std::uint8_t* entry, int entries, std::uint64_t tipBits,
                       std::uint8_t* length, std::uint8_t* pair, std::uint8_t* code) {
    constexpr int kLongest = TDrawKernels::kFastDrawLength;
    for (int p = 0; p < entries; ++p) {
        length[p] = 0;
        code[p] = 0;
        // The last eight positions (p > entries - 9) keep length 0, since their walk could read
        // past the batch.
        if (p + kLongest > entries) {
            continue;
        }
        TDrawWalk walk;
        for (int k = 0; k < kLongest; ++k) {
            if (walk.Take(entry[p + k])) {
                // The first k at which the walk completes gives the length; a walk still open
                // after nine entries leaves length 0.
                length[p] = static_cast<std::uint8_t>(k + 1);
                code[p] = static_cast<std::uint8_t>(EvaluationCodeOf(tipBits, walk.Draw()));
                break;
            }
        }
    }
    length[entries] = 0;
    for (int p = 0; p <= entries; ++p) {
        // pair[p] is the length of the draw at p plus that of the draw right after it: length 7 at
        // 10 and 8 at 17 give pair[10] = 15. Since p + length[p] is at most entries, the read
        // stays in range, and the 0 at entries ends a chain there.
        const int next = length[p] != 0 ? length[p + length[p]] : 0;
        pair[p] = static_cast<std::uint8_t>(length[p] + next);
    }
}

constexpr TDrawKernels kPortable{"portable", MarkDrawsPortable};

}  // namespace

const TDrawKernels& PortableDrawKernels() {
    return kPortable;
}

std::span<const TDrawKernels* const> AvailableDrawKernels() {
    static const auto available = [] {
        struct {
            std::array<const TDrawKernels*, 3> kernels{};
            std::size_t count = 0;
        } list;
        list.kernels[list.count++] = &kPortable;
#if defined(__x86_64__)
        // Fills in the processor data that __builtin_cpu_supports reads.
        __builtin_cpu_init();
        if (__builtin_cpu_supports("sse4.1")) {
            list.kernels[list.count++] = &Sse41DrawKernels();
        }
        if (__builtin_cpu_supports("avx2")) {
            list.kernels[list.count++] = &Avx2DrawKernels();
        }
#endif
        return list;
    }();
    return {available.kernels.data(), available.count};
}

const TDrawKernels* BestDrawKernels() {
    static const TDrawKernels* const best =
        AvailableDrawKernels().size() > 1 ? AvailableDrawKernels().back() : nullptr;
    return best;
}

}  // namespace quorx::engine
