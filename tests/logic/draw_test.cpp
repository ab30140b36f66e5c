/*
 * Checks draw evaluation and the drawing of numbers. Table cases score fixed draws against the tip
 * 1 to 6 for hits, supplementary hit and hit class. Two seeded loops check that DrawNumbers gives
 * six distinct numbers from 1 to 49 plus a different supplementary, taken as the first seven
 * distinct values of the generator. A copy of the generator replays those values so both the draw
 * and the generator state afterwards can be compared.
 */
#include "logic/draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "logic/evaluation.h"
#include "logic/random.h"
#include "support/logic/case_name.h"
#include "support/logic/marks_of.h"

namespace quorx {
namespace {

using test::MarksOf;

// One evaluation case: the six drawn numbers as marks, the supplementary number, and the expected
// hits, supplementary flag and class, where an empty class means the draw counts in no class.
struct EvaluationCase {
    const char* name;
    TNumberMarks drawn;
    int supplementary;
    int hits;
    bool supplementaryHit;
    std::optional<THitClass> hitClass;
};

class EvaluateDrawTest : public ::testing::TestWithParam<EvaluationCase> {};

// All cases against the tip 1 to 6.
TEST_P(EvaluateDrawTest, GivesHitsAndClass) {
    const EvaluationCase& c = GetParam();
    const TDraw draw{c.drawn, static_cast<std::uint8_t>(c.supplementary)};
    const TEvaluation e = EvaluateDraw(MarksOf({1, 2, 3, 4, 5, 6}), draw);
    EXPECT_EQ(e.hits, c.hits);
    EXPECT_EQ(e.supplementaryHit, c.supplementaryHit);
    EXPECT_EQ(e.hitClass, c.hitClass);
}

// The cases pin the class numbering: without the supplementary in the tip the class equals the
// hits (0, 2, 3, 5, 6 shown), with it 3, 4 and 5 hits give 7, 8 and 9, and fewer than 3 give no
// class.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluateDrawTest,
    ::testing::Values(
        EvaluationCase{"NoHits", MarksOf({10, 20, 30, 40, 45, 49}), 7, 0, false, THitClass{0}},
        EvaluationCase{"TwoHits", MarksOf({1, 2, 30, 40, 45, 49}), 7, 2, false, THitClass{2}},
        EvaluationCase{"ThreeHits", MarksOf({1, 2, 3, 40, 45, 49}), 7, 3, false, THitClass{3}},
        EvaluationCase{"FiveHits", MarksOf({1, 2, 3, 4, 5, 49}), 7, 5, false, THitClass{5}},
        EvaluationCase{"SixHits", MarksOf({1, 2, 3, 4, 5, 6}), 7, 6, false, THitClass{6}},
        EvaluationCase{"ThreeWithSupplementary", MarksOf({1, 2, 3, 10, 11, 12}), 4, 3, true,
                       THitClass{7}},
        EvaluationCase{"FourWithSupplementary", MarksOf({1, 2, 3, 4, 11, 12}), 6, 4, true,
                       THitClass{8}},
        EvaluationCase{"FiveWithSupplementary", MarksOf({1, 2, 3, 4, 5, 40}), 6, 5, true,
                       THitClass{9}},
        EvaluationCase{"TwoWithSupplementaryHasNoClass", MarksOf({1, 2, 10, 11, 12, 13}), 3, 2,
                       true, std::nullopt},
        EvaluationCase{"NoneWithSupplementaryHasNoClass", MarksOf({10, 11, 12, 13, 14, 15}), 3, 0,
                       true, std::nullopt}),
    CaseName());

TEST(DrawNumbers, SixNumbersAndADifferentSupplementary) {
    TRandom random(5);
    for (int i = 0; i < 20000; ++i) {
        const TDraw d = DrawNumbers(random);
        ASSERT_EQ(d.numbers.Count(), 6);
        ASSERT_GE(d.supplementary, 1);
        ASSERT_LE(d.supplementary, 49);
        ASSERT_FALSE(d.numbers.IsMarked(d.supplementary));
        // Bit 0 and every bit from 50 up must stay clear, so the marks of the numbers use bits 1
        // to 49 only.
        ASSERT_EQ(d.numbers.Bits() & 1U, 0U);
        ASSERT_EQ(d.numbers.Bits() >> 50, 0U);
    }
}

// The first six different values are the numbers, the next different one
// the supplementary number: replayed on a copy of the generator.
TEST(DrawNumbers, TakesTheFirstSevenDifferentValues) {
    TRandom random(17);
    for (int i = 0; i < 1000; ++i) {
        // The replay copy reads raw values; adding 1 to each turns it into a number 1 to 49 to
        // compare with the draw.
        TRandom replay = random;
        std::vector<int> distinct;
        // Repeated values are skipped, so this reads as many values as it takes to find seven
        // distinct ones.
        while (distinct.size() < 7) {
            const int n = static_cast<int>(replay.NextValue()) + 1;
            if (std::find(distinct.begin(), distinct.end(), n) == distinct.end()) {
                distinct.push_back(n);
            }
        }
        const TDraw d = DrawNumbers(random);
        for (int k = 0; k < 6; ++k) {
            EXPECT_TRUE(d.numbers.IsMarked(distinct[static_cast<std::size_t>(k)]));
        }
        EXPECT_EQ(d.supplementary, distinct[6]);
        // Equal generators show that DrawNumbers consumed exactly the values the replay read, no
        // more and no fewer.
        ASSERT_EQ(random, replay);
    }
}

}  // namespace
}  // namespace quorx
