#include "engine/progress_sum.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "logic/assert.h"

namespace quorx::engine {

namespace {

constexpr int kMantissaBits = DBL_MANT_DIG - 1;                          // 52
constexpr std::uint64_t kBinadeUlps = std::uint64_t{1} << DBL_MANT_DIG;  // 2^53
constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// The exponent of the binade that holds x >= 0, the subnormals and zero
// counted with the lowest binade.
int BinadeOf(double x) {
    return std::max(std::ilogb(x), DBL_MIN_EXP - 2);
}

// Additions from a sum that is itself the result of an addition within
// its binade: each adds `increment` ulps while no more than `additions`
// of them are made.
struct TStretch {
    int binade;
    std::uint64_t ulps;       // the sum in ulps of its binade
    std::uint64_t increment;  // D
    std::uint64_t additions;  // before the exact sum would reach the binade's top
};

// Precondition: sum is the result of an addition of step within its
// binade, finite.
TStretch StretchFrom(double sum, double step) {
    const int binade = BinadeOf(sum);
    const int toUlps = kMantissaBits - binade;
    TStretch stretch{binade, static_cast<std::uint64_t>(std::ldexp(sum, toUlps)), 0, 0};
    const double stepUlps = std::ldexp(step, toUlps);
    if (!(stepUlps < static_cast<double>(kBinadeUlps))) {
        return stretch;  // the next addition leaves the binade
    }
    const double whole = std::floor(stepUlps);
    const double fraction = stepUlps - whole;  // exact
    const auto f = static_cast<std::uint64_t>(whole);
    // In the tie the sum is even already and stays so.
    stretch.increment = f + (fraction > 0.5 ? 1 : fraction == 0.5 ? (f & 1) : 0);
    if (stretch.ulps + f > kBinadeUlps - 1) {
        return stretch;
    }
    // The exact sum P + j D + F + f stays below 2^53 while P + j D + F <= 2^53 - 1.
    const std::uint64_t room = kBinadeUlps - 1 - f - stretch.ulps;
    stretch.additions = stretch.increment == 0 ? kNoLimit : room / stretch.increment + 1;
    return stretch;
}

// The sum after `additions` of the stretch's additions.
double SumAfter(const TStretch& stretch, std::uint64_t additions) {
    const std::uint64_t ulps = stretch.ulps + additions * stretch.increment;  // at most 2^53
    return std::ldexp(static_cast<double>(ulps), stretch.binade - kMantissaBits);
}

}  // namespace

TProgressSum::TProgressSum(double sum, double step) : sum_(sum), step_(step) {
    QUORX_ASSERT(std::isfinite(sum) && sum >= 0.0);
    QUORX_ASSERT(std::isfinite(step) && step > 0.0);
}

void TProgressSum::Add(std::uint64_t count) {
    while (count > 0 && !std::isinf(sum_)) {
        const double before = sum_;
        sum_ += step_;
        --count;
        if (count == 0 || BinadeOf(sum_) != BinadeOf(before) || std::isinf(sum_)) {
            continue;
        }
        const TStretch stretch = StretchFrom(sum_, step_);
        const std::uint64_t jump = std::min(count, stretch.additions);
        sum_ = SumAfter(stretch, jump);
        count -= jump;
    }
}

std::uint64_t TProgressSum::AdditionsBelow(double bound, std::uint64_t most) const {
    QUORX_ASSERT(!std::isnan(bound));
    std::uint64_t made = 0;
    double sum = sum_;
    while (made < most) {
        const double next = sum + step_;
        if (!(next < bound)) {
            return made;
        }
        ++made;
        const bool within = BinadeOf(next) == BinadeOf(sum);
        sum = next;
        if (!within || made == most) {
            continue;
        }
        const TStretch stretch = StretchFrom(sum, step_);
        // The bound in ulps of the binade; it lies above the sum, so at or
        // above the binade's bottom, and is whole. Far above, it is capped
        // above every sum the binade can give: its top, 2^53 ulps, where a
        // sum may round to, is a sum in every binade but the highest, where
        // it is infinity, which lies below no bound.
        const double boundUlps = std::ldexp(bound, kMantissaBits - stretch.binade);
        const std::uint64_t cap = stretch.binade == DBL_MAX_EXP - 1 ? kBinadeUlps : 2 * kBinadeUlps;
        const std::uint64_t capped =
            boundUlps < static_cast<double>(cap) ? static_cast<std::uint64_t>(boundUlps) : cap;
        const std::uint64_t belowBound =
            stretch.increment == 0 ? kNoLimit : (capped - stretch.ulps - 1) / stretch.increment;
        const std::uint64_t jump = std::min({most - made, stretch.additions, belowBound});
        sum = SumAfter(stretch, jump);
        made += jump;
    }
    return made;
}

}  // namespace quorx::engine
