#pragma once

#include <cstdint>

#include "logic/value_chain.h"

namespace quorx {

// The program's pseudo-random source: wyrand by Wang Yi (public domain,
// https://github.com/wangyi-fudan/wyhash), a 64-bit generator that passes
// BigCrush and PractRand and costs one 64x64->128 multiplication per output.
//
// The window owns the one generator that random tips and draws share and
// passes it by reference; every test, benchmark and fuzz target builds its
// own.
//
// Tips and single draws take its outputs as 32-bit halves, high half
// first, the low half pending for the next taker, and their values 0 to 48
// four from each half by the multiplication chain (value_chain.h): exactly
// uniform and independent. A half the chain rejects gives none. A series
// takes whole outputs, two outcomes from each (bounded.h); a pending half
// and the chain's values left of its current half stay for the next tip or
// single draw.
class TRandom {
public:
    constexpr explicit TRandom(std::uint64_t seed = 0) : state_(seed) {}

    // Restarts the stream at seed; the same seed always gives the same values.
    constexpr void Seed(std::uint64_t seed) {
        state_ = seed;
        hasPendingHalf_ = false;
        valuesLeft_ = 0;
    }

    // Effect: reseeds from the current time of day.
    void Randomize();

    // Effect: advances the stream by one 64-bit output; a pending half and
    // the chain's values stay as they are.
    constexpr std::uint64_t Next64() {
        state_ += kIncrement;
        return Mix(state_);
    }

    // The next 32 bits of the stream: the pending low half, or the high half
    // of a fresh output.
    constexpr std::uint32_t NextHalf() {
        if (hasPendingHalf_) {
            hasPendingHalf_ = false;
            return pendingHalf_;
        }
        const std::uint64_t x = Next64();
        pendingHalf_ = static_cast<std::uint32_t>(x);
        hasPendingHalf_ = true;
        return static_cast<std::uint32_t>(x >> 32);
    }

    constexpr bool HasPendingHalf() const { return hasPendingHalf_; }

    // A uniform integer 0 to 48: the next value of the current half, or the
    // first of the next half the chain accepts.
    constexpr std::uint32_t NextValue() {
        if (valuesLeft_ == 0) {
            std::uint32_t half = NextHalf();
            while (!HalfAccepted(half)) {
                half = NextHalf();  // one half in 22,500
            }
            residue_ = half;
            valuesLeft_ = static_cast<int>(kValuesPerHalf);
        }
        --valuesLeft_;
        return NextChainValue(residue_);
    }

    // The values of the current half not taken yet, 0 to 3.
    constexpr int ValuesLeft() const { return valuesLeft_; }

    // Two generators are equal when they will give the same values.
    friend constexpr bool operator==(const TRandom& a, const TRandom& b) {
        return a.state_ == b.state_ && a.hasPendingHalf_ == b.hasPendingHalf_ &&
               (!a.hasPendingHalf_ || a.pendingHalf_ == b.pendingHalf_) &&
               a.valuesLeft_ == b.valuesLeft_ && (a.valuesLeft_ == 0 || a.residue_ == b.residue_);
    }

private:
    static constexpr std::uint64_t kIncrement = 0xa0761d6478bd642fULL;
    static constexpr std::uint64_t kMix = 0xe7037ed1a0b428dbULL;

    static constexpr std::uint64_t Mix(std::uint64_t s) {
        __extension__ using Wide = unsigned __int128;
        const Wide product = Wide{s} * Wide{s ^ kMix};
        return static_cast<std::uint64_t>(product >> 64) ^ static_cast<std::uint64_t>(product);
    }

    std::uint64_t state_;
    std::uint32_t pendingHalf_ = 0;
    bool hasPendingHalf_ = false;
    // What the chain left of the current half for its next value.
    std::uint32_t residue_ = 0;
    int valuesLeft_ = 0;
};

}  // namespace quorx
