#pragma once

// The vector producers, written once over a few dword operations that each
// instruction set provides in its own translation unit (V below). Include
// this only from such a unit: every instantiation takes a V from that
// unit's anonymous namespace and so stays private to it, and the producer
// calls nothing but V and the compiler's own memcpy, so no inline code
// compiled for one instruction set can be linked into another's place.

#include <cstdint>
#include <cstring>

#include "engine/value_producers.h"
#include "logic/value_chain.h"

namespace quorx::engine::simd {

template <class V>
int Produce(const std::uint64_t* output, int outputs, std::uint8_t base, std::uint8_t* out,
            std::uint32_t* rejected) {
    constexpr int kOutputsPerVector = V::kBytes / 8;
    constexpr int kHalvesPerVector = 2 * kOutputsPerVector;
    static_assert(TValueProducer::kOutputsPerBlock % kOutputsPerVector == 0);
    const auto bound = V::Splat32(kHighestNumber);
    const auto threshold = V::Splat32(kHalfThreshold);
    const auto bases = V::Splat8(static_cast<std::int8_t>(base));
    int rejections = 0;
    for (int i = 0; i < outputs; i += kOutputsPerVector) {
        // The 32 x 32 -> 64-bit multiplication reads the low dword of each
        // qword: the output's low half at first, then the residue the step
        // before left there. Its high dword is the step's value.
        const auto words = V::Load(output + i);
        auto high = V::HighDwordsDown(words);
        auto low = words;
        high = V::Mul32(high, bound);
        low = V::Mul32(low, bound);
        // Each qword of `values` becomes the output's eight values in stream
        // order: the high half's four bytes, then the low half's.
        auto values = V::BlendOdd32(V::HighDwordsDown(high), low);
        high = V::Mul32(high, bound);
        low = V::Mul32(low, bound);
        values =
            V::Or(values, V::template DwordsUp<8>(V::BlendOdd32(V::HighDwordsDown(high), low)));
        high = V::Mul32(high, bound);
        low = V::Mul32(low, bound);
        values =
            V::Or(values, V::template DwordsUp<16>(V::BlendOdd32(V::HighDwordsDown(high), low)));
        high = V::Mul32(high, bound);
        low = V::Mul32(low, bound);
        values =
            V::Or(values, V::template DwordsUp<24>(V::BlendOdd32(V::HighDwordsDown(high), low)));
        values = V::Add8(values, bases);
        // The final residues, in the same order as the halves.
        const auto residues = V::BlendOdd32(high, V::LowDwordsUp(low));
        const int kept = V::KeptMask(residues, threshold);
        if (kept == (1 << kHalvesPerVector) - 1) [[likely]] {
            V::Store(out, values);
            out += V::kBytes;
            continue;
        }
        alignas(V::kBytes) std::uint8_t block[V::kBytes];
        V::Store(block, values);
        for (int h = 0; h < kHalvesPerVector; ++h) {
            if ((kept >> h & 1) != 0) {
                std::memcpy(out, block + kValuesPerHalf * static_cast<unsigned>(h), kValuesPerHalf);
                out += kValuesPerHalf;
            } else {
                rejected[rejections++] = static_cast<std::uint32_t>(2 * i + h);
            }
        }
    }
    return rejections;
}

}  // namespace quorx::engine::simd
