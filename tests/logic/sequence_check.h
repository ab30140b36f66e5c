#pragma once

#include <cstdint>

namespace quorx::test {

// The proof that a rule over all 2^32 halves is exact, kept up with at a
// few instructions a half: an exact rule gives its values in ascending
// order as the half rises, each the same number of times, so the k-th
// value it accepts (from 0) must be k / times, and the halves it rejects
// must be exactly 2^32 - values * times. (The times are a constant, so
// that the division is a multiplication.)
template <std::uint64_t kTimes>
class TAscendingRuns {
public:
    // Effect: counts the half: the value it gave, or a rejection.
    constexpr void Add(bool accepted, std::uint64_t value) {
        misplaced_ += accepted && value != accepted_ / kTimes ? 1U : 0U;
        accepted_ += accepted ? 1U : 0U;
    }

    constexpr std::uint64_t Misplaced() const { return misplaced_; }
    constexpr std::uint64_t Accepted() const { return accepted_; }

private:
    std::uint64_t accepted_ = 0;
    std::uint64_t misplaced_ = 0;
};

}  // namespace quorx::test
