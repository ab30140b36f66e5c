#include "engine/draw_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "logic/evaluation.h"
#include "logic/random.h"
#include "support/engine/engine_parts.h"
#include "support/logic/below.h"

namespace quorx::engine {
namespace {

using Kernels = const TDrawKernels*;

// What the kernels mark at each position, the codes 0 where the length is.
struct TMarks {
    std::vector<int> lengths;
    std::vector<int> pairs;
    std::vector<int> codes;
};

// Entries with the margins every kernel may read.
class TBatch {
public:
    explicit TBatch(std::vector<std::uint8_t> entries)
        : size_(static_cast<int>(entries.size())),
          storage_(TDrawKernels::kLookBehind + entries.size() + TDrawKernels::kLookAhead, 0),
          lengths_(entries.size() + TDrawKernels::kLookAhead, 0xEE),
          pairs_(lengths_.size(), 0xEE),
          codes_(lengths_.size(), 0xEE) {
        std::copy(entries.begin(), entries.end(), storage_.begin() + TDrawKernels::kLookBehind);
    }

    // Effect: runs the kernels, their rules checked in the checked builds;
    // returns what they marked at the positions 0 to the end, the end
    // included.
    TMarks Mark(const TDrawKernels& kernels, std::uint64_t tipBits) {
        kernels.MarkDraws(storage_.data() + TDrawKernels::kLookBehind, size_, tipBits,
                          lengths_.data(), pairs_.data(), codes_.data());
        const auto marked = static_cast<std::size_t>(size_) + 1;
        TMarks marks{{lengths_.begin(), lengths_.begin() + static_cast<std::ptrdiff_t>(marked)},
                     {pairs_.begin(), pairs_.begin() + static_cast<std::ptrdiff_t>(marked)},
                     std::vector<int>(marked)};
        for (std::size_t p = 0; p < marked; ++p) {
            marks.codes[p] = marks.lengths[p] != 0 ? codes_[p] : 0;
        }
        return marks;
    }

private:
    int size_;
    std::vector<std::uint8_t> storage_;
    std::vector<std::uint8_t> lengths_;
    std::vector<std::uint8_t> pairs_;
    std::vector<std::uint8_t> codes_;
};

std::string KernelName(const ::testing::TestParamInfo<Kernels>& param) {
    return test::TestName(param.param->name);
}

constexpr std::uint64_t kTipBits =
    (1ULL << 1) | (1ULL << 2) | (1ULL << 3) | (1ULL << 4) | (1ULL << 5) | (1ULL << 6);

constexpr std::uint64_t kHighTipBits = std::uint64_t{0x3F} << 44;
constexpr std::uint64_t kSpreadTipBits =
    (1ULL << 1) | (1ULL << 10) | (1ULL << 20) | (1ULL << 30) | (1ULL << 40) | (1ULL << 49);

struct DrawCase {
    const char* name;
    std::vector<std::uint8_t> entries;
    int length;  // of the draw at position 0
    int code;
};

class MarkDrawsCases : public ::testing::TestWithParam<Kernels> {};

// The draw at position 0 of short hand-made batches, each padded with
// different numbers so that it is not near the end.
TEST_P(MarkDrawsCases, LengthAndCodeOfTheFirstDraw) {
    const std::vector<DrawCase> cases = {
        {"SevenDifferent", {1, 2, 3, 10, 11, 12, 13}, 7, EvaluationCode(3, false)},
        {"SupplementaryInTip", {10, 11, 12, 13, 14, 15, 4}, 7, EvaluationCode(0, true)},
        {"RepeatSecond", {1, 1, 2, 3, 4, 5, 6, 7}, 8, EvaluationCode(6, false)},
        {"RepeatSixth", {10, 11, 12, 13, 14, 12, 15, 1}, 8, EvaluationCode(0, true)},
        {"SupplementaryRepeats", {1, 2, 3, 4, 5, 10, 3, 11}, 8, EvaluationCode(5, false)},
        {"TwoRepeats", {1, 2, 1, 2, 3, 4, 5, 6, 7}, 9, EvaluationCode(6, false)},
        {"RepeatThenSupplementaryRepeats",
         {1, 2, 2, 3, 4, 5, 6, 6, 10},
         9,
         EvaluationCode(6, false)},
        {"SupplementaryRepeatsTwice",
         {10, 11, 12, 13, 14, 15, 10, 11, 1},
         9,
         EvaluationCode(0, true)},
        {"ThreeRepeats", {1, 1, 1, 1, 2, 3, 4, 5, 6, 7}, 0, 0},
        {"RepeatSevenBack", {7, 1, 2, 3, 4, 5, 1, 7, 6}, 9, EvaluationCode(5, true)},
        {"RepeatEightBack", {7, 1, 2, 3, 4, 5, 1, 2, 7, 6}, 0, 0},
    };
    for (const DrawCase& c : cases) {
        std::vector<std::uint8_t> entries = c.entries;
        for (std::uint8_t n = 20; n < 40; ++n) {
            entries.push_back(n);
        }
        const TMarks marks = TBatch(entries).Mark(*GetParam(), kTipBits);
        EXPECT_EQ(marks.lengths[0], c.length) << c.name;
        EXPECT_EQ(marks.codes[0], c.code) << c.name;
    }
}

struct PairCase {
    const char* name;
    std::vector<std::uint8_t> entries;
    int pair;  // of the draws at position 0 and after it
};

// The pair counts the second draw only where it is measured too: neither
// longer than nine entries nor running past the batch.
TEST_P(MarkDrawsCases, PairOfTheFirstTwoDraws) {
    const std::vector<PairCase> cases = {
        {"SevenThenEight", {1, 2, 3, 4, 5, 6, 7, 20, 20, 21, 22, 23, 24, 25, 26, 30}, 15},
        {"SecondTooLong", {1, 2, 3, 4, 5, 6, 7, 20, 20, 20, 20, 21, 22, 23, 24, 25, 26}, 7},
        {"SecondEndsAtTheEnd", {1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 23, 24, 25, 26, 27}, 7},
        {"SecondJustInTheBatch", {1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 23, 24, 25, 26, 27, 28}, 14},
        {"FirstTooLong", {1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 23, 24, 25, 26, 27, 28}, 0},
    };
    for (const PairCase& c : cases) {
        const TMarks marks = TBatch(c.entries).Mark(*GetParam(), kTipBits);
        EXPECT_EQ(marks.pairs[0], c.pair) << c.name;
        EXPECT_EQ(marks.lengths.back(), 0) << c.name << ": the end";
        EXPECT_EQ(marks.pairs.back(), 0) << c.name << ": the end";
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, MarkDrawsCases, ::testing::ValuesIn(test::TestedDrawKernels()),
                         KernelName);

// Every vector kernel must give the reference kernels' bytes, on batches of
// every size around the vector widths and on batches from a few numbers
// only, where draws of every length crowd together.
class MarkDrawsAgreement : public ::testing::TestWithParam<Kernels> {};

TEST_P(MarkDrawsAgreement, SameAsTheReferenceKernels) {
    TRandom random(20261215);
    // Entries from the `alphabet` highest numbers.
    for (const std::uint32_t alphabet : {49U, 12U, 8U, 7U}) {
        for (const int size : {1, 8, 9, 10, 15, 16, 17, 31, 32, 33, 47, 100, 2048, 2049}) {
            std::vector<std::uint8_t> entries(static_cast<std::size_t>(size));
            for (std::uint8_t& e : entries) {
                e = static_cast<std::uint8_t>(50 - alphabet + test::Below(random, alphabet));
            }
            for (const std::uint64_t tip : {kTipBits, kHighTipBits, kSpreadTipBits}) {
                TBatch batch(entries);
                const TMarks expected = batch.Mark(test::ReferenceDrawKernels(), tip);
                const TMarks actual = batch.Mark(*GetParam(), tip);
                ASSERT_EQ(actual.lengths, expected.lengths)
                    << "alphabet " << alphabet << " size " << size;
                ASSERT_EQ(actual.pairs, expected.pairs)
                    << "alphabet " << alphabet << " size " << size;
                ASSERT_EQ(actual.codes, expected.codes)
                    << "alphabet " << alphabet << " size " << size;
            }
        }
    }
}

// The reference against itself would prove nothing; a processor without
// vector units has no kernels to hold to it.
INSTANTIATE_TEST_SUITE_P(Kernels, MarkDrawsAgreement,
                         ::testing::ValuesIn(test::VectorDrawKernels()), KernelName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MarkDrawsAgreement);

}  // namespace
}  // namespace quorx::engine
