// The engine's stated preconditions, each broken on purpose: a checked
// build must stop at the rule with its name instead of reading or writing
// past a batch. Compiled only where the checks are on.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw_kernels.h"
#include "engine/draw_stream.h"
#include "engine/implementations.h"
#include "engine/value_producers.h"
#include "logic/random.h"
#include "support/engine/engine_parts.h"
#include "support/engine/stream_draws.h"
#include "support/logic/case_name.h"

namespace quorx::engine {
namespace {

constexpr std::uint64_t kTipBits = 0x7E;

// Entries with the margins the kernels read, and room for their marks.
struct TKernelBuffers {
    std::vector<std::uint8_t> storage = std::vector<std::uint8_t>(
        TDrawKernels::kLookBehind + TDrawKernels::kMaxEntries + 1 + TDrawKernels::kLookAhead, 0);
    std::vector<std::uint8_t> length = std::vector<std::uint8_t>(storage.size());
    std::vector<std::uint8_t> pair = std::vector<std::uint8_t>(storage.size());
    std::vector<std::uint8_t> code = std::vector<std::uint8_t>(storage.size());

    explicit TKernelBuffers(int entries) {
        for (int p = 0; p < entries; ++p) {
            Entry()[p] = static_cast<std::uint8_t>(1 + p % 49);
        }
    }
    std::uint8_t* Entry() { return storage.data() + TDrawKernels::kLookBehind; }

    void Mark(const TDrawKernels& kernels, int entries) {
        kernels.MarkDraws(Entry(), entries, kTipBits, length.data(), pair.data(), code.data());
    }
};

// The reference kernels with one slip at the end of the batch: the first
// position whose draw may run past it is measured as nine entries long.
void MarkWithASlipAtTheEnd(const std::uint8_t* entry, int entries, std::uint64_t tipBits,
                           std::uint8_t* length, std::uint8_t* pair, std::uint8_t* code) {
    test::ReferenceDrawKernels().markDraws(entry, entries, tipBits, length, pair, code);
    const int p = entries - TDrawKernels::kFastDrawLength + 1;
    length[p] = TDrawKernels::kFastDrawLength;
    pair[p] = TDrawKernels::kFastDrawLength;
}
constexpr TDrawKernels kSlipAtTheEnd{"slip", MarkWithASlipAtTheEnd};

// The reference kernels, with the first pair one entry too long.
void MarkWithAPairTooLong(const std::uint8_t* entry, int entries, std::uint64_t tipBits,
                          std::uint8_t* length, std::uint8_t* pair, std::uint8_t* code) {
    test::ReferenceDrawKernels().markDraws(entry, entries, tipBits, length, pair, code);
    ++pair[0];
}
constexpr TDrawKernels kPairTooLong{"pair", MarkWithAPairTooLong};

// Effect: a series through kernels that break their rule.
void DrawThrough(const TDrawKernels& kernels) {
    TRandom random(1);
    const TImplementation implementation{"broken", &kernels, &PortableValueProducer()};
    TDrawStream stream(random, kTipBits, implementation);
    int made = 0;
    test::DrawCodes(stream, [&](int) { return ++made < 1000; });
}

struct BrokenRuleCase {
    const char* name;
    void (*breakIt)();
    const char* says;  // what the check prints, as a regular expression
};

class EnginePreconditions : public ::testing::TestWithParam<BrokenRuleCase> {};

TEST_P(EnginePreconditions, StopAtTheBrokenRule) {
    EXPECT_DEATH(GetParam().breakIt(), GetParam().says);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EnginePreconditions,
    ::testing::Values(BrokenRuleCase{"LastDrawBeforeAnyDraw",
                                     [] {
                                         TRandom random(1);
                                         TDrawStream stream(random, kTipBits);
                                         stream.LastDraw();
                                     },
                                     "precondition failed: HasDrawn\\(\\)"},
                      BrokenRuleCase{"GeneratorDrawnFromWhileHeld",
                                     [] {
                                         TRandom random(1);
                                         TDrawStream stream(random, kTipBits);
                                         test::NextDraw(stream);
                                         random.NextValue();
                                         stream.Release();
                                     },
                                     "precondition failed: GeneratorUntouched\\(\\)"},
                      BrokenRuleCase{"ProducerGivenPartOfABlock",
                                     [] {
                                         std::array<std::uint64_t, 8> outputs{};
                                         std::array<std::uint8_t, 64> values{};
                                         std::array<std::uint32_t, 16> rejected{};
                                         PortableValueProducer().Produce(
                                             outputs.data(), 3, 1, values.data(), rejected.data());
                                     },
                                     "precondition failed: .*outputs % kOutputsPerBlock == 0"},
                      BrokenRuleCase{"KernelsGivenOneEntryTooMany",
                                     [] {
                                         TKernelBuffers buffers(TDrawKernels::kMaxEntries + 1);
                                         buffers.Mark(test::ReferenceDrawKernels(),
                                                      TDrawKernels::kMaxEntries + 1);
                                     },
                                     "precondition failed: .*entries <= kMaxEntries"},
                      BrokenRuleCase{"KernelsGivenANumberAbove49",
                                     [] {
                                         TKernelBuffers buffers(100);
                                         buffers.Entry()[99] = 50;
                                         buffers.Mark(test::ReferenceDrawKernels(), 100);
                                     },
                                     "precondition failed: EntriesAreNumbers"},
                      BrokenRuleCase{"KernelsGivenALookBehindNotZero",
                                     [] {
                                         TKernelBuffers buffers(100);
                                         buffers.Entry()[-1] = 7;
                                         buffers.Mark(test::ReferenceDrawKernels(), 100);
                                     },
                                     "precondition failed: LookBehindHoldsZeros"},
                      BrokenRuleCase{"KernelsWithADrawRunningPastTheBatch",
                                     [] { DrawThrough(kSlipAtTheEnd); },
                                     "precondition failed: MeasuredDrawsEndInTheBatch"},
                      BrokenRuleCase{"KernelsWithAPairThatDoesNotAddUp",
                                     [] { DrawThrough(kPairTooLong); },
                                     "precondition failed: PairsAddUp"}),
    CaseName());

}  // namespace
}  // namespace quorx::engine
