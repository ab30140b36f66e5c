#pragma once

// The vector kernels, written once over a small set of byte and dword
// operations that each instruction set provides in its own translation unit
// (V below). Include this only from such a unit: every instantiation takes
// a V from that unit's anonymous namespace and so stays private to it, and
// the kernels call nothing but V, so no inline code compiled for one
// instruction set can be linked into another's place.

#include <cstdint>
#include <cstring>

#include "engine/draw_kernels.h"
#include "logic/evaluation.h"
#include "logic/number_marks.h"

namespace quorx::engine::simd {

// The code the kernels store, hits + hits + supplementary hit, must be the
// series loop's EvaluationCode for every pair.
consteval bool CodeIsEvaluationCode() {
    for (int hits = 0; hits <= kDrawnNumbers; ++hits) {
        for (const int supplementary : {0, 1}) {
            if (hits + hits + supplementary != EvaluationCode(hits, supplementary != 0)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(CodeIsEvaluationCode());

// The draw starting at p takes entry p, skips every later entry that
// repeats one of the draw's, and ends at its seventh different entry. Entry
// p + k repeats one of the draw's exactly when it occurred last at most k
// entries back, so one distance per position, worked out once for all
// draws, settles every draw's length and which of its entries count.
template <class V>
void MarkDraws(const std::uint8_t* entry, int entries, std::uint64_t tipBits, std::uint8_t* length,
               std::uint8_t* pair, std::uint8_t* code) {
    constexpr int kBytes = V::kBytes;
    constexpr int kLongest = TDrawKernels::kFastDrawLength;
    constexpr int kScratch = TDrawKernels::kMaxEntries + TDrawKernels::kLookAhead;
    static_assert(kLongest == 9 && TDrawKernels::kLookBehind >= kLongest - 1);
    static_assert(TDrawKernels::kLookAhead >= 2 * kBytes + kLongest + 1);
    // Distances up to the last position any vector of the second pass reads.
    const int covered = (entries + kBytes - 1) / kBytes * kBytes + kLongest;

    // nearness[q]: 9 minus how far back entry q occurred last, 0 if not
    // within 8; tipped[q]: 1 where entry q is a tip number.
    alignas(64) std::uint8_t nearness[kScratch];
    alignas(64) std::uint8_t tipped[kScratch];

    alignas(16) std::uint8_t tipBytes[16];
    for (int i = 0; i < 8; ++i) {
        tipBytes[i] = tipBytes[i + 8] = static_cast<std::uint8_t>(tipBits >> (8 * i));
    }
    alignas(16) static constexpr std::uint8_t kBitInByte[16] = {1, 2, 4, 8, 16, 32, 64, 128,
                                                                1, 2, 4, 8, 16, 32, 64, 128};
    const auto tipTable = V::Table16(tipBytes);
    const auto bitTable = V::Table16(kBitInByte);
    const auto seven = V::Splat8(7);
    const auto one = V::Splat8(1);

    // Each pass two vectors a round: unrolled, the compiler interleaves the
    // rounds' instructions, which the SSE4.1 build, with its two-operand
    // instructions and sixteen registers, runs about 4 % faster.
#pragma GCC unroll 2
    for (int q = 0; q < covered; q += kBytes) {
        const auto here = V::Load(entry + q);
        // From the farthest back to the nearest, so that the nearest
        // occurrence decides: one blend a distance instead of a mask and a max.
        auto near = V::And(V::Eq8(here, V::Load(entry + q - (kLongest - 1))), V::Splat8(1));
        for (int s = kLongest - 2; s >= 1; --s) {
            near = V::Blend8(near, V::Splat8(static_cast<std::int8_t>(kLongest - s)),
                             V::Eq8(here, V::Load(entry + q - s)));
        }
        V::Store(nearness + q, near);
        const auto byte = V::Lookup16(tipTable, V::And(V::Shift16Down3(here), seven));
        const auto bit = V::Lookup16(bitTable, V::And(here, seven));
        V::Store(tipped + q, V::MinU8(V::And(byte, bit), one));
    }

#pragma GCC unroll 2
    for (int p = 0; p < entries; p += kBytes) {
        // repeats[k]: all ones where entry p + k repeats one of the draw's.
        typename V::Reg repeats[kLongest];
        repeats[0] = V::Splat8(0);
        for (int k = 1; k < kLongest; ++k) {
            repeats[k] = V::Gt8(V::Load(nearness + p + k),
                                V::Splat8(static_cast<std::int8_t>(kLongest - 1 - k)));
        }
        // Minus the number of repeats among entries 1 to 6 and 1 to 7.
        const auto repeatsTo6 =
            V::Add8(V::Add8(V::Add8(repeats[1], repeats[2]), V::Add8(repeats[3], repeats[4])),
                    V::Add8(repeats[5], repeats[6]));
        const auto repeatsTo7 = V::Add8(repeatsTo6, repeats[7]);
        // 7: no repeat among entries 1 to 6. 8: one there, entry 7 new.
        // 9: two among entries 1 to 7, entry 8 new.
        const auto is7 = V::Eq8(repeatsTo6, V::Splat8(0));
        const auto is8 = V::AndNot(is7, V::Eq8(repeatsTo7, V::Splat8(-1)));
        const auto is9 = V::AndNot(repeats[8], V::Eq8(repeatsTo7, V::Splat8(-2)));
        V::Store(length + p, V::Or(V::And(is7, seven),
                                   V::Or(V::And(is8, V::Splat8(8)), V::And(is9, V::Splat8(9)))));

        // Hits: the tip numbers among the draw's six, the entries before its
        // last that repeat nothing. The last is the supplementary number.
        // Where no draw is measured the code is never read: there, not 7
        // may stand for 8 or 9.
        const auto tippedAt = [&](int k) { return V::Load(tipped + p + k); };
        auto hits = tippedAt(0);
        for (int k = 1; k <= 5; ++k) {
            hits = V::Add8(hits, V::AndNot(repeats[k], tippedAt(k)));
        }
        const auto tipped6 = tippedAt(6);
        const auto tipped7 = tippedAt(7);
        hits = V::Add8(hits, V::AndNot(is7, V::AndNot(repeats[6], tipped6)));
        hits = V::Add8(hits, V::And(is9, V::AndNot(repeats[7], tipped7)));
        const auto supplementary = V::Blend8(V::Blend8(tipped6, tipped7, is8), tippedAt(8), is9);
        // hits + hits + supplementary: EvaluationCode, as asserted above.
        V::Store(code + p, V::Add8(V::Add8(hits, hits), supplementary));
    }

    // From the last eight positions a draw may run past the batch; at the
    // end itself none starts.
    const int firstNearEnd = entries >= kLongest ? entries - kLongest + 1 : 0;
    std::memset(length + firstNearEnd, 0, static_cast<std::size_t>(entries + 1 - firstNearEnd));

    // The draw after the one at p starts 7, 8 or 9 entries on, and counts
    // only where it is measured (length 0 otherwise); where p has no
    // measured draw, the pair is 0. Past the end the lengths read are
    // stale, but so are the pairs written there, which nothing reads.
#pragma GCC unroll 2
    for (int p = 0; p <= entries; p += kBytes) {
        const auto here = V::Load(length + p);
        auto next = V::And(V::Eq8(here, seven), V::Load(length + p + 7));
        next = V::Blend8(next, V::Load(length + p + 8), V::Eq8(here, V::Splat8(8)));
        next = V::Blend8(next, V::Load(length + p + 9), V::Eq8(here, V::Splat8(9)));
        V::Store(pair + p, V::Add8(here, next));
    }
}

// The kernels of one instruction set, V, named.
template <class V>
constexpr TDrawKernels KernelsOf(const char* name) {
    return TDrawKernels{name, &MarkDraws<V>};
}

}  // namespace quorx::engine::simd
