/*
 * Settles once which implementations this processor can run and hands them out slowest first. The
 * portable one is always added. SSE4.1 and AVX2 are added only when the build has their x86 units
 * and either the compile-time baseline already guarantees the instructions or the processor
 * reports them at run time. The best implementation is simply the last one added.
 */
#include "engine/implementations.h"

#include <array>
#include <cstddef>

#if QUORX_ENGINE_X86_UNITS
#include "engine/x86_implementations.h"
#endif

namespace quorx::engine {
namespace {

// The processor is asked only for what the build's baseline leaves open.
#if QUORX_ENGINE_X86_UNITS
bool HasSse41() {
#if defined(__SSE4_1__)
    return true;
#else
    return __builtin_cpu_supports("sse4.1");
#endif
}

bool HasAvx2() {
#if defined(__AVX2__)
    return true;
#else
    return __builtin_cpu_supports("avx2");
#endif
}
#endif

struct TAvailable {
    // Three slots hold the portable entry plus the two x86 ones.
    std::array<TImplementation, 3> implementations{};
    std::size_t count = 0;

    void Add(const TImplementation& implementation) { implementations[count++] = implementation; }
};

TAvailable Probe() {
    TAvailable available;
    available.Add({"portable", nullptr, &PortableValueProducer()});
#if QUORX_ENGINE_X86_UNITS
    // Initialises the processor data that __builtin_cpu_supports reads; it runs before either
    // check.
    __builtin_cpu_init();
    if (HasSse41()) {
        available.Add(Sse41Implementation());
    }
    if (HasAvx2()) {
        available.Add(Avx2Implementation());
    }
#endif
    return available;
}

}  // namespace

std::span<const TImplementation> AvailableImplementations() {
    // A function-local static, so the probe runs only at the first call.
    static const TAvailable available = Probe();
    return {available.implementations.data(), available.count};
}

const TImplementation& BestImplementation() {
    // Never empty, since the portable entry is always first.
    return AvailableImplementations().back();
}

}  // namespace quorx::engine
