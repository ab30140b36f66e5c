#include "logic/random.h"

#include <chrono>

namespace quorx {

TRandom& SharedRandom() {
    static TRandom generator;
    return generator;
}

void Randomize() {
    // Nanoseconds of the wall clock: two resets a moment apart still get
    // different sequences.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    RandSeed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void RandSeed(std::uint64_t seed) {
    SharedRandom().Seed(seed);
}

}  // namespace quorx
