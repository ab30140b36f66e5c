/*
 * Turns generator outputs into values through RunChain in a portable form, and chooses among the
 * producers this processor can run. ProducePortable takes each output's high half, then its low
 * half. AvailableValueProducers lists portable, SSE4.1 and AVX2 in that order and is built once.
 * BestValueProducer binds the last producer of that list.
 */
#include "logic/engine/value_producers.h"

#include <array>

#include "logic/engine/batched_values.h"

#if defined(__x86_64__)
#include "logic/engine/value_producers_x86.h"
#endif

namespace quorx::engine {
namespace {

// Branch-free: every half writes its four bytes, and the write position
// moves on only for the accepted ones.
int ProducePortable(const std::uint64_t* output, int outputs, std::uint8_t base, std::uint8_t* out,
                    std::uint32_t* rejected) {
    int rejections = 0;
    const auto half = [&](std::uint32_t x, std::uint32_t place) {
        const TChain<kValuesPerHalf> chain = RunChain<kHalfBits>(x, kHalfBounds);
        for (std::size_t k = 0; k < kValuesPerHalf; ++k) {
            out[k] = static_cast<std::uint8_t>(chain.values[k] + base);
        }
        // A half is kept when the chain's residue reaches kHalfThreshold. A kept half's four bytes
        // stay because out moves past them; a rejected half's bytes are overwritten by the next
        // half.
        const bool accepted = chain.residue >= kHalfThreshold;
        out += accepted ? kValuesPerHalf : 0;
        // The place is written on every half but counted only on rejection, so an accepted half's
        // write is overwritten by the next one.
        rejected[rejections] = place;
        rejections += accepted ? 0 : 1;
    };
    for (int i = 0; i < outputs; ++i) {
        // Output i holds halves 2i (high) and 2i + 1 (low): output 3 gives places 6 and 7.
        const auto place = static_cast<std::uint32_t>(2 * i);
        half(static_cast<std::uint32_t>(output[i] >> 32), place);
        half(static_cast<std::uint32_t>(output[i]), place + 1);
    }
    return rejections;
}

constexpr TValueProducer kPortable{"portable", ProducePortable};

}  // namespace

const TValueProducer& PortableValueProducer() {
    return kPortable;
}

std::span<const TValueProducer* const> AvailableValueProducers() {
    static const auto available = [] {
        struct {
            std::array<const TValueProducer*, 3> producers{};
            std::size_t count = 0;
        } list;
        list.producers[list.count++] = &kPortable;
#if defined(__x86_64__)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("sse4.1")) {
            list.producers[list.count++] = &Sse41ValueProducer();
        }
        if (__builtin_cpu_supports("avx2")) {
            list.producers[list.count++] = &Avx2ValueProducer();
        }
#endif
        return list;
    }();
    return {available.producers.data(), available.count};
}

const TValueProducer& BestValueProducer() {
    // Never null: the portable producer is always in the list.
    static const TValueProducer& best = *AvailableValueProducers().back();
    return best;
}

}  // namespace quorx::engine
