// The progress sum in stretches against the additions one by one: for a
// sum, a step and a count, the sum after the count's additions (at once
// and in two parts) and how many of them stay below a bound must be
// exactly what `sum = sum + step`, once per addition, gives.
//
// Input, missing bytes zero: bytes 0 to 7 the sum, 8 to 15 the step, 16 to
// 23 the bound, each a double's bits, low byte first; bytes 24 and 25 the
// count (below 2^16, so that a run stays fast); byte 26 the mode. The sum
// and the step are taken as their magnitudes; inputs that break the
// preconditions (a sum not finite, a step not finite or zero) are passed
// over. With mode bit 0 set the step keeps its significand but moves into
// a binade near the sum's, bits 2 to 7 binades above it (bit 1 set) or
// below, where the additions are neither exact nor absorbed. With the
// bound's own top bit set the bound is instead the sum after (its low 16
// bits mod count + 1) additions, or with bit 16 set the double just above
// that, where a stretch must end exactly.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/progress_sum.h"
#include "support/engine/naive_progress.h"

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::uint64_t Bytes(const std::uint8_t* data, std::size_t size, std::size_t at, std::size_t n) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t byte = at + i < size ? data[at + i] : 0;
        value |= byte << (8 * i);
    }
    return value;
}

double DoubleOf(std::uint64_t bits) {
    double value = 0.0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const double sum = std::fabs(DoubleOf(Bytes(data, size, 0, 8)));
    double step = std::fabs(DoubleOf(Bytes(data, size, 8, 8)));
    const std::uint64_t boundBits = Bytes(data, size, 16, 8);
    const std::uint64_t count = Bytes(data, size, 24, 2);
    const auto mode = static_cast<unsigned>(Bytes(data, size, 26, 1));
    if ((mode & 1U) != 0 && sum > 0.0 && std::isfinite(sum) && std::isfinite(step) && step > 0.0) {
        const int shift = static_cast<int>(mode >> 2);
        const int binade = std::ilogb(sum) + ((mode & 2U) != 0 ? shift : -shift);
        step = std::ldexp(step / std::ldexp(1.0, std::ilogb(step)), binade);
    }
    if (!std::isfinite(sum) || !std::isfinite(step) || !(step > 0.0)) {
        return 0;
    }

    double bound = DoubleOf(boundBits);
    if ((boundBits >> 63) != 0) {
        bound = quorx::test::NaiveSum(sum, step, (boundBits & 0xFFFF) % (count + 1));
        if ((boundBits & 0x10000) != 0) {
            bound = std::nextafter(bound, INFINITY);
        }
    }
    if (std::isnan(bound)) {
        return 0;
    }

    const double end = quorx::test::NaiveSum(sum, step, count);
    quorx::engine::TProgressSum once(sum, step);
    once.Add(count);
    // A NaN would never compare equal; the sums here never are one.
    Check(once.Sum() == end);

    quorx::engine::TProgressSum parts(sum, step);
    parts.Add(count / 3);
    parts.Add(count - count / 3);
    Check(parts.Sum() == end);

    const quorx::engine::TProgressSum start(sum, step);
    Check(start.AdditionsBelow(bound, count) ==
          quorx::test::NaiveAdditionsBelow(sum, step, bound, count));
    return 0;
}
