/*
 * Tests MarkMatrix, which turns the texts of a tip, a draw and a supplementary field into one cell
 * state per number. Each case lists only the numbers it expects marked; the test walks 1 to 49 and
 * requires Empty for every other number, and Empty at index 0, which no number uses. The cases
 * show the states: Tipp for a tip number not drawn, Treffer for a drawn tip number, Niete for a
 * drawn number outside the tip, and Zusatztreffer or Zusatzflop for the supplementary inside or
 * outside the tip.
 */
#include "logic/matrix_marking.h"

#include <gtest/gtest.h>

#include <map>

#include "support/logic/case_name.h"

namespace quorx {
namespace {

using Texts = std::array<std::u16string_view, 6>;
using S = TCellState;

// One marking case: up to six tip texts and six draw texts, default-empty where a field shows
// nothing, the supplementary text, and the state of each number expected to be marked.
struct MarkingCase {
    const char* name;
    Texts tip;
    Texts draw;
    std::u16string_view supplementary;
    std::map<int, TCellState> marked;  // every number not listed is Empty
};

class MarkMatrixTest : public ::testing::TestWithParam<MarkingCase> {};

TEST_P(MarkMatrixTest, MarksEachNumber) {
    const MarkingCase& c = GetParam();
    // The result is indexed by the number itself, so it holds an entry for index 0 as well as for
    // 1 to 49.
    const TMatrixStates states = MarkMatrix(c.tip, c.draw, c.supplementary);
    for (int n = 1; n <= 49; ++n) {
        const auto it = c.marked.find(n);
        const TCellState expected = it == c.marked.end() ? S::Empty : it->second;
        EXPECT_EQ(states[static_cast<std::size_t>(n)], expected) << "number " << n;
    }
    EXPECT_EQ(states[0], S::Empty);
}

// Marking needs no complete tip: with no tip every drawn number is Niete and the supplementary
// Zusatzflop. The last case shows that parsing is strict, so spaces around a digit, signs,
// letters, empty texts and numbers outside 1 to 49 all leave the cell Empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkMatrixTest,
    ::testing::Values(
        MarkingCase{"NothingShown", {}, {}, u"", {}},
        MarkingCase{
            "TipOnly", {u"4", u"9", u"12"}, {}, u"", {{4, S::Tipp}, {9, S::Tipp}, {12, S::Tipp}}},
        MarkingCase{"DrawWithoutTip",
                    {},
                    {u"1", u"2", u"3", u"10", u"11", u"12"},
                    u"4",
                    {{1, S::Niete},
                     {2, S::Niete},
                     {3, S::Niete},
                     {10, S::Niete},
                     {11, S::Niete},
                     {12, S::Niete},
                     {4, S::Zusatzflop}}},
        MarkingCase{"SupplementaryInTip",
                    {u"1", u"2", u"3", u"4", u"5", u"6"},
                    {u"1", u"2", u"3", u"10", u"11", u"12"},
                    u"4",
                    {{1, S::Treffer},
                     {2, S::Treffer},
                     {3, S::Treffer},
                     {4, S::Zusatztreffer},
                     {5, S::Tipp},
                     {6, S::Tipp},
                     {10, S::Niete},
                     {11, S::Niete},
                     {12, S::Niete}}},
        MarkingCase{"SupplementaryNotInTip",
                    {u"1", u"2", u"3", u"4", u"5", u"6"},
                    {u"6", u"20", u"30", u"40", u"45", u"49"},
                    u"7",
                    {{1, S::Tipp},
                     {2, S::Tipp},
                     {3, S::Tipp},
                     {4, S::Tipp},
                     {5, S::Tipp},
                     {6, S::Treffer},
                     {20, S::Niete},
                     {30, S::Niete},
                     {40, S::Niete},
                     {45, S::Niete},
                     {49, S::Niete},
                     {7, S::Zusatzflop}}},
        // A tip edited after the draw is marked against the draw still shown.
        MarkingCase{"PartialTipAgainstShownDraw",
                    {u"20"},
                    {u"6", u"20", u"30", u"40", u"45", u"49"},
                    u"7",
                    {{6, S::Niete},
                     {20, S::Treffer},
                     {30, S::Niete},
                     {40, S::Niete},
                     {45, S::Niete},
                     {49, S::Niete},
                     {7, S::Zusatzflop}}},
        // Texts that show no number 1 to 49 mark nothing.
        MarkingCase{"TextsThatAreNoNumbers",
                    {u"0", u"50", u"-1", u"abc", u"", u"100"},
                    {u"0", u"50", u"x", u"", u" 5", u"5 "},
                    u"99",
                    {}}),
    CaseName());

}  // namespace
}  // namespace quorx
