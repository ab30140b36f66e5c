// The kernels and the value producer on AVX2, twice the bytes and dwords
// per instruction: the operations they are written over, once. This unit
// alone is compiled for AVX2; nothing in it runs unless the processor has it.
#include <immintrin.h>

#include "engine/draw_kernels_simd.h"
#include "engine/value_producers_simd.h"
#include "engine/x86_implementations.h"

namespace quorx::engine {
namespace {

struct TAvx2 {
    using Reg = __m256i;
    static constexpr int kBytes = 32;

    static Reg Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
    static void Store(void* p, Reg v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
    static Reg Splat8(std::int8_t x) { return _mm256_set1_epi8(x); }
    static Reg Splat32(std::uint32_t x) { return _mm256_set1_epi32(static_cast<int>(x)); }

    static Reg Eq8(Reg a, Reg b) { return _mm256_cmpeq_epi8(a, b); }
    static Reg Gt8(Reg a, Reg b) { return _mm256_cmpgt_epi8(a, b); }
    static Reg Add8(Reg a, Reg b) { return _mm256_add_epi8(a, b); }
    static Reg MinU8(Reg a, Reg b) { return _mm256_min_epu8(a, b); }
    static Reg And(Reg a, Reg b) { return _mm256_and_si256(a, b); }
    static Reg AndNot(Reg a, Reg b) { return _mm256_andnot_si256(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm256_or_si256(a, b); }
    static Reg Blend8(Reg a, Reg b, Reg takeB) { return _mm256_blendv_epi8(a, b, takeB); }
    static Reg Shift16Down3(Reg v) { return _mm256_srli_epi16(v, 3); }
    static Reg Table16(const std::uint8_t* t) {
        return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t)));
    }
    static Reg Lookup16(Reg table, Reg index) { return _mm256_shuffle_epi8(table, index); }

    static Reg Mul32(Reg a, Reg b) { return _mm256_mul_epu32(a, b); }
    static Reg HighDwordsDown(Reg v) { return _mm256_srli_epi64(v, 32); }
    static Reg LowDwordsUp(Reg v) { return _mm256_slli_epi64(v, 32); }
    template <int Bits>
    static Reg DwordsUp(Reg v) {
        return _mm256_slli_epi32(v, Bits);
    }
    static Reg BlendOdd32(Reg a, Reg b) { return _mm256_blend_epi32(a, b, 0xAA); }
    // Bit j set where dword j is at least the threshold.
    static int KeptMask(Reg v, Reg threshold) {
        const Reg kept = _mm256_cmpeq_epi32(_mm256_max_epu32(v, threshold), v);
        return _mm256_movemask_ps(_mm256_castsi256_ps(kept));
    }
};

}  // namespace

const TImplementation& Avx2Implementation() {
    static constexpr TDrawKernels kKernels = simd::KernelsOf<TAvx2>("avx2");
    static constexpr TValueProducer kProducer{"avx2", &simd::Produce<TAvx2>};
    static constexpr TImplementation kImplementation{"avx2", &kKernels, &kProducer};
    return kImplementation;
}

}  // namespace quorx::engine
