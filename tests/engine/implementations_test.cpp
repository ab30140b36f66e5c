#include "engine/implementations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/value_producers.h"

namespace quorx::engine {
namespace {

// The portable implementation comes first and runs the exact loop alone;
// each later one brings vector kernels and a producer; the series loop
// takes the last.
TEST(Implementations, PortableFirstBestLast) {
    const auto available = AvailableImplementations();
    ASSERT_FALSE(available.empty());
    EXPECT_STREQ(available.front().name, "portable");
    EXPECT_EQ(available.front().kernels, nullptr);
    EXPECT_EQ(available.front().producer, &PortableValueProducer());
    for (std::size_t i = 1; i < available.size(); ++i) {
        EXPECT_NE(available[i].kernels, nullptr) << available[i].name;
        EXPECT_NE(available[i].producer, nullptr) << available[i].name;
    }
    EXPECT_EQ(&BestImplementation(), &available.back());
}

// Run on an emulated processor, QUORX_EXPECTED_IMPLEMENTATION names the
// implementation that processor must get: portable on a plain x86-64 or
// another architecture, sse4.1 on an x86-64-v2, avx2 where it has AVX2.
TEST(Implementations, BestIsTheOneThisProcessorMustGet) {
    const char* const expected = std::getenv("QUORX_EXPECTED_IMPLEMENTATION");
    if (expected == nullptr) {
        GTEST_SKIP() << "QUORX_EXPECTED_IMPLEMENTATION is not set";
    }
    EXPECT_EQ(std::string(BestImplementation().name), expected);
}

}  // namespace
}  // namespace quorx::engine
