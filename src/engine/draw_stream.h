#pragma once

#include <array>
#include <cstdint>

#include "engine/draw_kernels.h"
#include "engine/implementations.h"
#include "engine/value_producers.h"
#include "logic/draw.h"
#include "logic/evaluation.h"
#include "logic/random.h"
#include "logic/value_chain.h"

namespace quorx::engine {

// The draws of a series, taken from a generator value for value as
// DrawNumbers takes them, and evaluated against one tip, only faster.
//
// The stream holds the generator from construction to Release(): it reads
// values ahead of the draws and only Release() puts the generator back
// right after the last value a draw used. Nothing else may draw from the
// generator in between (the checked builds hold the stream to it).
//
// The generator's values are made in batches by the producer, four to a
// half: the entries of a batch are the numbers (value + 1) in stream order,
// first what is left of the generator's current half and pending half,
// then those of a run of fresh outputs. A half the chain rejects
// gives no entries; the producer reports its place, which is all Release()
// needs to put the generator back right after the last value a draw used.
//
// The kernels then work out, for every position of the batch at once, the
// length and evaluation code of the draw that would start there, and the
// length of that draw and the next together. Two draws are then two loads
// and an add, with no branch on the numbers drawn: the data decide where
// the next pair starts, not a guess of the branch predictor. Draws longer
// than nine entries (one in sixty) are walked entry by entry in the same
// loop, and so is every draw of an implementation without kernels; only a
// draw that runs past the batch leaves it for the exact loop, which
// refills.
class TDrawStream {
public:
    TDrawStream(TRandom& random, std::uint64_t tipBits,
                const TImplementation& implementation = BestImplementation())
        : random_(random),
          kernels_(implementation.kernels),
          producer_(*implementation.producer),
          tipBits_(tipBits) {}
    TDrawStream(const TDrawStream&) = delete;
    TDrawStream& operator=(const TDrawStream&) = delete;
    ~TDrawStream() { Release(); }

    // Effect: makes draws, passing each one's EvaluationCode against the
    // tip to onDraw(state, code), until onDraw returns false; the state
    // goes in and comes back by value. The draws that lie wholly in the
    // batch run in a loop of their own that calls nothing but onDraw: if
    // onDraw calls nothing either, the state stays in registers there,
    // floating point included, which every call would clobber.
    template <class State, class OnDraw>
    State DrawWith(State state, OnDraw&& onDraw) {
        const std::uint8_t* const pairs = Pairs();
        TStretch<State> stretch{state, pairs + pos_, lastStart_, true};
        for (;;) {
            // The batch as it stands: the exact loop below may refill it.
            const TBatchView batch{pairs, Entries(), count_, tipBits_};
            stretch = DrawInBatch(stretch, onDraw, batch);
            if (!stretch.more) {
                break;
            }
            // The draw at stretch.at runs past the batch.
            const TStep step = DrawExactly(static_cast<int>(stretch.at - pairs));
            stretch.start = kDrawnExactly;
            stretch.at = pairs + step.next;
            if (!onDraw(stretch.state, step.code)) {
                break;
            }
        }
        pos_ = static_cast<int>(stretch.at - pairs);
        lastStart_ = stretch.start;
        return stretch.state;
    }

    // Precondition: a draw was made.
    // The last draw the last DrawWith() made; it reads that draw's entries
    // in the batch, which the next DrawWith() may replace.
    TDraw LastDraw() const;

    // Effect: puts the generator right after the last value used, and
    // hands it back: the next draw starts a batch of its own.
    void Release();

private:
    static constexpr int kOutputsPerBatch = 256;
    // What is left of the current half and the pending half's values.
    static constexpr int kMostLeading = 2 * static_cast<int>(kValuesPerHalf) - 1;
    static constexpr int kDrawnExactly = -1;
    static_assert(kOutputsPerBatch % TValueProducer::kOutputsPerBlock == 0);
    static_assert(2 * kValuesPerHalf * kOutputsPerBatch + kMostLeading <=
                  TDrawKernels::kMaxEntries);

    struct TStep {
        int next;
        int code;
    };
    template <class State>
    struct TStretch {
        State state;
        const std::uint8_t* at;  // where the next draw starts, in the pairs
        int start;               // where the last draw started
        bool more;               // false once onDraw returned false
    };

    // The marks of a batch, one row per kind, each position's in one
    // column: a pointer into the pairs reaches the length and the code of
    // its draw at fixed offsets.
    static constexpr int kMarkRow = TDrawKernels::kMaxEntries + TDrawKernels::kLookAhead;
    static constexpr int kToLength = -kMarkRow;
    static constexpr int kToCode = kMarkRow;

    // What the loop over a batch reads besides the state.
    struct TBatchView {
        const std::uint8_t* pairs;
        const std::uint8_t* entries;
        int count;
        std::uint64_t tipBits;
    };

    // Effect: the draws from stretch.at on that lie wholly in the batch, up
    // to the first that runs past it.
    template <class State, class OnDraw>
    [[gnu::noinline]] static TStretch<State> DrawInBatch(TStretch<State> stretch, OnDraw& onDraw,
                                                         const TBatchView& batch) {
        const std::uint8_t* const pairs = batch.pairs;
        const std::uint8_t* at = stretch.at;
        int start = stretch.start;
        for (;;) {
            // Two measured draws: where the pair after them starts waits on
            // one plain load and an add; the second draw's place and both
            // codes are off that path.
            while (*at >= TDrawKernels::kBothMeasured) {
                const std::uint8_t* const second = at + at[kToLength];
                const std::uint8_t* const next = at + *at;
                if (!onDraw(stretch.state, static_cast<int>(at[kToCode]))) {
                    return {stretch.state, second, static_cast<int>(at - pairs), false};
                }
                if (!onDraw(stretch.state, static_cast<int>(second[kToCode]))) {
                    return {stretch.state, next, static_cast<int>(second - pairs), false};
                }
                start = static_cast<int>(second - pairs);
                at = next;
            }
            // One draw: a measured one whose successor is not, or one the
            // kernels left to be walked.
            const int pos = static_cast<int>(at - pairs);
            int code = at[kToCode];
            int length = at[kToLength];
            if (length == 0) {
                // Longer than nine entries, or near the end of the batch:
                // walked entry by entry as long as the batch lasts.
                const std::uint8_t* const first = batch.entries + pos;
                const std::uint8_t* const end = batch.entries + batch.count;
                const std::uint8_t* entry = first;
                TDrawWalk walk;
                bool drawn = false;
                while (!drawn && entry != end) {
                    drawn = walk.Take(*entry++);
                }
                if (!drawn) {
                    return {stretch.state, at, start, true};
                }
                length = static_cast<int>(entry - first);
                code = EvaluationCodeOf(batch.tipBits, walk.Draw());
            }
            start = pos;
            at += length;
            if (!onDraw(stretch.state, code)) {
                return {stretch.state, at, start, false};
            }
        }
    }

    // Precondition: 0 <= pos <= the batch's entries.
    // Effect: one draw entry by entry from pos, refilling as it goes.
    [[gnu::noinline]] TStep DrawExactly(int pos);

    // Precondition: used is the batch's entries: every one was used.
    // Effect: the next batch, from the generator's position after this one.
    [[gnu::noinline]] void Refill(int used);

    bool HasDrawn() const { return lastStart_ != kDrawnExactly || lastExact_.supplementary != 0; }
    // Whether the generator is where the last batch left it: nothing else
    // drew from it while the stream held it.
    bool GeneratorUntouched() const { return random_ == afterBatch_; }

    const std::uint8_t* Entries() const { return entries_.data() + TDrawKernels::kLookBehind; }
    std::uint8_t* Entries() { return entries_.data() + TDrawKernels::kLookBehind; }

    TRandom& random_;
    const TDrawKernels* const kernels_;
    const TValueProducer& producer_;
    const std::uint64_t tipBits_;
    // The generator before the batch, after its leading entries, and after
    // the batch.
    TRandom batchStart_;
    TRandom afterLeading_;
    TRandom afterBatch_;
    int leading_ = 0;
    int rejections_ = 0;
    int pos_ = 0;
    int count_ = 0;
    // Where the last draw started, or kDrawnExactly with the draw in lastExact_.
    int lastStart_ = kDrawnExactly;
    TDraw lastExact_;

    alignas(64) std::array<std::uint64_t, kOutputsPerBatch> outputs_;
    // The places of the batch's rejected halves among its outputs' halves.
    std::array<std::uint32_t, 2 * kOutputsPerBatch> rejected_;
    // The entries, with zeros before them for the kernels to look back at.
    alignas(64) std::array<std::uint8_t, TDrawKernels::kLookBehind + TDrawKernels::kMaxEntries +
                                             TDrawKernels::kLookAhead> entries_{};
    // The lengths, pairs and codes, in rows of kMarkRow. Zero at first: the
    // first draw takes the exact loop, which fills the first batch.
    alignas(64) std::array<std::uint8_t, 3 * kMarkRow> marks_{};
    std::uint8_t* Lengths() { return marks_.data(); }
    std::uint8_t* Pairs() { return marks_.data() + kMarkRow; }
    std::uint8_t* Codes() { return marks_.data() + 2 * kMarkRow; }
};

}  // namespace quorx::engine
