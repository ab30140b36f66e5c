#include "engine/draw_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/implementations.h"
#include "logic/draw.h"
#include "logic/evaluation.h"
#include "logic/random.h"
#include "logic/tip.h"
#include "support/engine/engine_parts.h"
#include "support/engine/stream_draws.h"

namespace quorx::engine {
namespace {

constexpr TTip kTip = {3, 11, 19, 27, 35, 43};

using TStreamCase = std::tuple<const TDrawKernels*, const TValueProducer*, std::uint64_t, int>;

// With the reference kernels, every vector kernel, and none (the exact loop
// alone, as the portable implementation runs), and every value producer,
// in every pairing, the stream must be DrawNumbers itself: the same
// draws with the same codes, across batches (2048 values and a few
// leading ones, some 274 draws each), from seeds whose first output holds
// a half the batched chain rejects (44808: high half, 56254: low half), and
// with the generator's current half partly used (1 to 3 values left, and
// the pending half with or without them). Release() must leave the
// generator where DrawNumbers would.
class DrawStreamMatchesDrawNumbers : public ::testing::TestWithParam<TStreamCase> {};

// The generator a case starts from: its seed, with the first values taken.
TRandom CaseGenerator(const TStreamCase& param) {
    TRandom random(std::get<2>(param));
    for (int i = 0; i < std::get<3>(param); ++i) {
        random.NextValue();
    }
    return random;
}

TImplementation CaseImplementation(const TStreamCase& param) {
    return {"case", std::get<0>(param), std::get<1>(param)};
}

TEST_P(DrawStreamMatchesDrawNumbers, DrawForDraw) {
    const TImplementation implementation = CaseImplementation(GetParam());
    const TNumberMarks tipMarks = TipMarks(kTip);
    TRandom model = CaseGenerator(GetParam());
    const auto modelDraw = [&] { return DrawNumbers(model); };

    TRandom shared = model;
    for (const int draws : {1, 273, 600, 2}) {
        TDrawStream stream(shared, tipMarks.Bits(), implementation);
        // Whole draws one at a time, then a run that only reports codes.
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(test::NextDraw(stream), modelDraw()) << "draw " << i;
        }
        TDraw expected;
        int made = 0;
        test::DrawCodes(stream, [&](int code) {
            expected = modelDraw();
            const TEvaluation evaluation = EvaluateDraw(tipMarks, expected);
            EXPECT_EQ(code, EvaluationCode(evaluation.hits, evaluation.supplementaryHit))
                << "draw " << made;
            return ++made < draws;
        });
        EXPECT_EQ(made, draws);
        EXPECT_EQ(stream.LastDraw(), expected);
        stream.Release();
        EXPECT_EQ(shared, model) << "after " << draws << " draws";
    }
}

// A stream per draw: the generator is handed back after every draw, and
// for seed 1102, whose half 41 is rejected, before, at and after that half,
// with the rejected half at every distance from the start of a batch and
// from the end of the last draw.
TEST_P(DrawStreamMatchesDrawNumbers, ReleasedAfterEveryDraw) {
    TRandom model = CaseGenerator(GetParam());
    TRandom shared = model;
    for (int i = 0; i < 40; ++i) {
        TDrawStream stream(shared, 0, CaseImplementation(GetParam()));
        ASSERT_EQ(test::NextDraw(stream), DrawNumbers(model)) << "draw " << i;
        stream.Release();
        ASSERT_EQ(shared, model) << "after draw " << i;
    }
}

// A run stopped after any of its first 300 draws, the first batch's end
// included: a draw may end the run as the first or the second of a pair
// the kernels measured, alone, or walked because it is longer than nine
// entries, and each must leave the same last draw and generator.
TEST_P(DrawStreamMatchesDrawNumbers, StoppedAfterAnyDraw) {
    const TRandom start = CaseGenerator(GetParam());
    TRandom model = start;
    for (int draws = 1; draws <= 300; ++draws) {
        const TDraw expected = DrawNumbers(model);
        TRandom shared = start;
        TDrawStream stream(shared, TipMarks(kTip).Bits(), CaseImplementation(GetParam()));
        int made = 0;
        test::DrawCodes(stream, [&](int) { return ++made < draws; });
        ASSERT_EQ(stream.LastDraw(), expected) << "after " << draws << " draws";
        stream.Release();
        ASSERT_EQ(shared, model) << "after " << draws << " draws";
    }
}

// The kernels the processor has, and none.
std::vector<const TDrawKernels*> StreamKernels() {
    std::vector<const TDrawKernels*> kernels = test::TestedDrawKernels();
    kernels.push_back(nullptr);
    return kernels;
}

std::string CaseName(const ::testing::TestParamInfo<TStreamCase>& param) {
    const TDrawKernels* const kernels = std::get<0>(param.param);
    return test::TestName(kernels != nullptr ? kernels->name : "exact") + "_" +
           test::TestName(std::get<1>(param.param)->name) + "_" +
           std::to_string(std::get<2>(param.param)) + "_After" +
           std::to_string(std::get<3>(param.param));
}

INSTANTIATE_TEST_SUITE_P(Kernels, DrawStreamMatchesDrawNumbers,
                         ::testing::Combine(::testing::ValuesIn(StreamKernels()),
                                            ::testing::ValuesIn(test::TestedValueProducers()),
                                            ::testing::Values(4242U, 3957097U, 11672693U, 44808U,
                                                              56254U),
                                            ::testing::Values(0, 1, 4, 5)),
                         CaseName);

}  // namespace
}  // namespace quorx::engine
