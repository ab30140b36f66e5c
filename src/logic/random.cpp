#include "logic/random.h"

#include <chrono>

namespace quorx {

void TRandom::Randomize() {
    // Nanoseconds of the wall clock: two resets a moment apart still get
    // different sequences.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace quorx
