// The classes of 10^9 draws of a series against their exact chances.
#include <gtest/gtest.h>

#include "class_chi_square.h"
#include "engine/run_draws.h"
#include "logic/random.h"

namespace quorx::engine {
namespace {

// Chi-square with 10 degrees of freedom lies above 46.86 with probability
// 10^-6; the seed is fixed, so the test gives the same answer every time.
TEST(StatisticsLong, ClassFrequenciesOfABillionDraws) {
    constexpr std::int32_t kDraws = 1'000'000'000;
    TRandom random(20261219);
    const TRunResult r = RunDraws(random, {5, 12, 23, 34, 40, 47}, kDraws, std::nullopt);
    ASSERT_EQ(r.drawsPerformed, static_cast<std::uint32_t>(kDraws));
    const double chi = test::ClassChiSquare(r);
    EXPECT_LT(chi, 46.86);
    RecordProperty("chi_square", std::to_string(chi));
}

}  // namespace
}  // namespace quorx::engine
