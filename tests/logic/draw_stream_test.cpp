#include "logic/engine/draw_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "logic/draw.h"
#include "logic/evaluation.h"
#include "logic/random.h"
#include "logic/tip.h"

namespace quorx::engine {
namespace {

constexpr TTip kTip = {3, 11, 19, 27, 35, 43};

// With every kernel, and with none (the exact loop alone, as off x86), the
// stream must be DrawNumbers itself: the same draws
// with the same codes, across batches (2048 or 2049 halves, some 274 draws
// each), and from seeds 3957097 and 11672693, whose first output holds a
// half the reduction rejects (high and low half), so that the whole first
// batch takes the exact loop. Release() must leave the generator where
// DrawNumbers would.
class DrawStreamMatchesDrawNumbers
    : public ::testing::TestWithParam<std::tuple<const TDrawKernels*, std::uint64_t, bool>> {};

TEST_P(DrawStreamMatchesDrawNumbers, DrawForDraw) {
    const auto [kernels, seed, oddStart] = GetParam();
    const TNumberMarks tipMarks = TipMarks(kTip);
    TRandom model(seed);
    if (oddStart) {
        model.Below(49);
    }
    const auto modelDraw = [&] { return DrawNumbers(model); };

    TRandom shared = model;
    for (const int draws : {1, 273, 600, 2}) {
        TDrawStream stream(shared, tipMarks.Bits(), kernels);
        // Whole draws one at a time, then a run that only reports codes.
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(stream.Next(), modelDraw()) << "draw " << i;
        }
        TDraw expected;
        int made = 0;
        stream.Draw([&](int code) {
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

// Every kernel the processor has, and none.
std::vector<const TDrawKernels*> StreamKernels() {
    std::vector<const TDrawKernels*> kernels(AvailableDrawKernels().begin(),
                                             AvailableDrawKernels().end());
    kernels.push_back(nullptr);
    return kernels;
}

std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<const TDrawKernels*, std::uint64_t, bool>>& param) {
    const TDrawKernels* const kernels = std::get<0>(param.param);
    std::string name = kernels != nullptr ? kernels->name : "exact";
    std::erase(name, '.');
    return name + "_" + std::to_string(std::get<1>(param.param)) +
           (std::get<2>(param.param) ? "_Odd" : "_Even");
}

INSTANTIATE_TEST_SUITE_P(Kernels, DrawStreamMatchesDrawNumbers,
                         ::testing::Combine(::testing::ValuesIn(StreamKernels()),
                                            ::testing::Values(4242U, 3957097U, 11672693U),
                                            ::testing::Bool()),
                         CaseName);

}  // namespace
}  // namespace quorx::engine
