/*
 * Checks the hit-class odds against the known lottery counts and against a direct enumeration, the
 * mapping from result-table rows to classes, and the German texts built from the odds. Every
 * outcome pairs a draw of six out of 49 with one of the 43 numbers left as supplementary, so all
 * outcomes total 13,983,816 times 43. The formatting tests pin grouping with a no-break space,
 * rounding to a given number of decimals, and the "unter" wording for shares too small to show.
 */
#include "logic/odds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "logic/odds_text.h"
#include "logic/result_rows.h"
#include "logic/series.h"
#include "support/logic/case_name.h"

namespace quorx {
namespace {

// The number of six-number draws, 49 choose 6.
constexpr std::uint64_t kDraws = 13983816;

TEST(OddsTest, CountsAmongAllDrawsOfSix) {
    struct Case {
        THitClass hitClass;
        std::uint64_t perSixOutOf49;
    };
    // The known counts per 13,983,816 draws, each class as the series
    // counts it: "3" is three hits without the supplementary number in the tip.
    for (const Case c : {Case{3, 229600}, Case{7, 17220}, Case{4, 12915}, Case{8, 630},
                         Case{5, 252}, Case{9, 6}, Case{6, 1}}) {
        const TOdds odds = HitClassOdds(c.hitClass);
        // Each outcome is a six-number draw times one of 43 supplementaries, so the favourable
        // count must divide by 43 for a whole count per six-number draw.
        EXPECT_EQ(odds.outcomes, kDraws * 43) << int{c.hitClass};
        EXPECT_EQ(odds.favourable % 43, 0u) << int{c.hitClass};
        EXPECT_EQ(odds.PerSixOutOf49(), c.perSixOutOf49) << int{c.hitClass};
    }
    EXPECT_EQ(kSixOutOf49, kDraws);
}

// Every draw falls in exactly one class or in none, the classless ones
// being the supplementary number in the tip with fewer than 3 hits: all
// outcomes together must add up, and the classless ones must match their
// own count.
TEST(OddsTest, ClassesAndClasslessDrawsCoverEveryOutcome) {
    std::uint64_t classified = 0;
    for (int c = 0; c < kHitClasses; ++c) {
        classified += HitClassOdds(static_cast<THitClass>(c)).favourable;
    }
    std::uint64_t classless = 0;
    // Classless outcomes have at most 2 hits and the supplementary among the 6 - hits undrawn tip
    // numbers; for 0 hits that is 1 * 6,096,454 * 6.
    for (int hits = 0; hits <= 2; ++hits) {
        classless +=
            Binomial(6, hits) * Binomial(43, 6 - hits) * static_cast<std::uint64_t>(6 - hits);
    }
    EXPECT_EQ(classified + classless, kDraws * 43);
}

// The counting agrees with a plain enumeration of every draw against one
// tip: the tip 1..6, six numbers by their hits among the tip, and every
// supplementary number left.
TEST(OddsTest, AgreesWithEnumeratingOneTip) {
    std::array<std::uint64_t, kHitClasses> counted{};
    for (int hits = 0; hits <= 6; ++hits) {
        // Draws of six with this many tip numbers among them; for 3 hits, 20 * 12,341 = 246,820,
        // which times 40 supplementaries outside the tip and over 43 gives class 3's 229,600.
        const std::uint64_t sixDrawn = Binomial(6, hits) * Binomial(43, 6 - hits);
        // Of the 43 numbers not drawn, 6 - hits are the tip's.
        for (int supplementary = 0; supplementary < 43; ++supplementary) {
            // Only how many of the 43 supplementaries are tip numbers matters, so the first 6 -
            // hits indices stand for them; for 3 hits these 3 give class 7's 17,220.
            const bool inTip = supplementary < 6 - hits;
            const auto hitClass =
                kHitClassOfCode[static_cast<std::size_t>(EvaluationCode(hits, inTip))];
            if (hitClass != kNoHitClass) {
                counted[hitClass] += sixDrawn;
            }
        }
    }
    for (int c = 0; c < kHitClasses; ++c) {
        EXPECT_EQ(HitClassOdds(static_cast<THitClass>(c)).favourable,
                  counted[static_cast<std::size_t>(c)])
            << c;
    }
}

TEST(OddsTest, ResultRowsStandForTheClassesTheyCount) {
    // Distinct counters, 100 plus the class, let each row show which class it reads.
    TRunResult result;
    result.drawsPerformed = 1000;
    for (int c = 0; c < kHitClasses; ++c) {
        result.counters[static_cast<std::size_t>(c)] = static_cast<std::uint32_t>(100 + c);
    }
    const auto counts = ResultRowCounts(result);
    // Row 0 is the draw total, so row r reads the class at kResultRowClasses[r - 1]; row 0's odds
    // are certain.
    for (int row = 1; row < kResultRows; ++row) {
        const THitClass c = kResultRowClasses[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(counts[static_cast<std::size_t>(row)], 100u + c) << row;
        EXPECT_EQ(ResultRowOdds(row), HitClassOdds(c)) << row;
    }
    EXPECT_EQ(ResultRowOdds(0).Probability(), 1.0);
}

TEST(OddsTest, GroupsAndRoundsNumbers) {
    struct Case {
        long double value;
        int decimals;
        const char* separator;
        const char* expected;
    };
    // Decimals are rounded, then trailing zeros and a bare separator dropped: 60.96 at one decimal
    // gives "61" and 0.004 at two gives "0"; integer digits group by three with a no-break space.
    for (const Case c :
         {Case{0.0L, 0, ",", "0"}, Case{999.0L, 0, ",", "999"}, Case{1000.0L, 0, ",", "1\u00a0000"},
          Case{13983816.0L, 0, ".", "13\u00a0983\u00a0816"}, Case{60.9051L, 1, ",", "60,9"},
          Case{60.96L, 1, ",", "61"}, Case{1082.75L, 2, ".", "1\u00a0082.75"},
          Case{16.4L, 2, ",", "16,4"}, Case{0.004L, 2, ",", "0"}}) {
        EXPECT_EQ(GroupedNumberText(c.value, c.decimals, c.separator), c.expected)
            << static_cast<double>(c.value);
    }
}

struct StopTargetTextCase {
    const char* name;
    THitClass hitClass;
    const char* separator;
    // "1 zu" this, which is also the mean wait in draws.
    const char* oneIn;
    const char* percent;
    const char* perSixOutOf49;
};

// Lets test output name a failing case by its name.
void PrintTo(const StopTargetTextCase& c, std::ostream* os) {
    *os << c.name;
}

class StopTargetTextTest : public ::testing::TestWithParam<StopTargetTextCase> {};

TEST_P(StopTargetTextTest, GivesChanceShareAndMeanWait) {
    const StopTargetTextCase& c = GetParam();
    // Three lines: the chance as 1 in N with the percent, the count per 13,983,816 draws, and N
    // again as the mean wait.
    EXPECT_EQ(StopTargetOddsText(c.hitClass, c.separator),
              std::string("Chance je Ziehung: 1 zu ") + c.oneIn + " (" + c.percent + ")\n" +
                  c.perSixOutOf49 + " von 13\u00a0983\u00a0816 möglichen Ziehungen\n" +
                  "Im Mittel zum ersten Mal nach " + c.oneIn + " Ziehungen");
}

// For class 3, 13,983,816 / 229,600 is about 60.9 and 229,600 / 13,983,816 is about 1.6419%;
// shares below 0.0001% read "unter 0,0001%".
INSTANTIATE_TEST_SUITE_P(
    Cases, StopTargetTextTest,
    ::testing::Values(StopTargetTextCase{"ThreeHits", 3, ",", "60,9", "1,6419%", "229\u00a0600"},
                      StopTargetTextCase{"FourHits", 4, ",", "1\u00a0082,8", "0,0924%",
                                         "12\u00a0915"},
                      StopTargetTextCase{"SixHitsWithAPoint", 6, ".", "13\u00a0983\u00a0816",
                                         "unter 0.0001%", "1"},
                      StopTargetTextCase{"FiveHitsAndSupplementary", 9, ",", "2\u00a0330\u00a0636",
                                         "unter 0,0001%", "6"}),
    CaseName());

// Without a draw count only the share is given; with one the expected count follows, e.g. 1.6419%
// of 1,000 is 16.42, while row 7 at 1,000 draws reads "unter 0.01" and at 2,147,483,646 draws
// 153.57.
TEST(OddsTest, ResultRowTextComparesWithTheDrawsPerformed) {
    EXPECT_EQ(ResultRowOddsText(1, std::nullopt, ","), "Erwarteter Anteil: 1,6419%");
    EXPECT_EQ(ResultRowOddsText(1, 1000, ","),
              "Erwarteter Anteil: 1,6419%\nErwartete Anzahl bei 1\u00a0000 Ziehungen: 16,42");
    EXPECT_EQ(ResultRowOddsText(0, 1000, "."),
              "Erwarteter Anteil: 100%\nErwartete Anzahl bei 1\u00a0000 Ziehungen: 1\u00a0000");
    EXPECT_EQ(ResultRowOddsText(7, 1000, "."),
              "Erwarteter Anteil: unter 0.0001%\nErwartete Anzahl bei 1\u00a0000 Ziehungen: "
              "unter 0.01");
    EXPECT_EQ(ResultRowOddsText(7, 2147483646, ","),
              "Erwarteter Anteil: unter 0,0001%\n"
              "Erwartete Anzahl bei 2\u00a0147\u00a0483\u00a0646 Ziehungen: 153,57");
}

}  // namespace
}  // namespace quorx
