/*
 * Holds the portable producer, which runs the value chain half by half, and the checked entry
 * point that every producer is called through.
 */
#include "engine/value_producers.h"

#include "logic/assert.h"
#include "logic/value_chain.h"

namespace quorx::engine {
namespace {

// Branch-free: every half writes its four bytes, and the write position
// moves on only for the accepted ones.
int ProducePortable(const std::uint64_t* output, int outputs, std::uint8_t base, std::uint8_t* out,
                    std::uint32_t* rejected) {
    int rejections = 0;
    const auto half = [&](std::uint32_t x, std::uint32_t place) {
        const bool accepted = HalfAccepted(x);
        std::uint32_t residue = x;
        for (std::size_t k = 0; k < kValuesPerHalf; ++k) {
            out[k] = static_cast<std::uint8_t>(NextChainValue(residue) + base);
        }
        // A rejected half's four bytes stay in out until the next half overwrites them, so out
        // needs room for them as well.
        out += accepted ? kValuesPerHalf : 0;
        // The slot is always written and counted only on rejection, so an accepted half's place is
        // overwritten by the next half's.
        rejected[rejections] = place;
        rejections += accepted ? 0 : 1;
    };
    for (int i = 0; i < outputs; ++i) {
        // Half 2i is output i's high dword and 2i + 1 its low dword, the stream order the header
        // defines.
        const auto place = static_cast<std::uint32_t>(2 * i);
        half(static_cast<std::uint32_t>(output[i] >> 32), place);
        half(static_cast<std::uint32_t>(output[i]), place + 1);
    }
    return rejections;
}

constexpr TValueProducer kPortable{"portable", ProducePortable};

}  // namespace

int TValueProducer::Produce(const std::uint64_t* output, int outputs, std::uint8_t base,
                            std::uint8_t* out, std::uint32_t* rejected) const {
    QUORX_ASSERT(outputs >= 0 && outputs % kOutputsPerBlock == 0);
    return produce(output, outputs, base, out, rejected);
}

const TValueProducer& PortableValueProducer() {
    return kPortable;
}

}  // namespace quorx::engine
