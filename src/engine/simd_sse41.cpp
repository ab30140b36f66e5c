// The kernels and the value producer on SSE4.1 (every x86-64-v2 processor
// has it): the byte and dword operations they are written over, once. This
// unit alone is compiled for SSE4.1; nothing in it runs unless the
// processor has it.
#include <smmintrin.h>

#include "engine/draw_kernels_simd.h"
#include "engine/value_producers_simd.h"
#include "engine/x86_implementations.h"

namespace quorx::engine {
namespace {

struct TSse41 {
    using Reg = __m128i;
    static constexpr int kBytes = 16;

    static Reg Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
    static void Store(void* p, Reg v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
    static Reg Splat8(std::int8_t x) { return _mm_set1_epi8(x); }
    static Reg Splat32(std::uint32_t x) { return _mm_set1_epi32(static_cast<int>(x)); }

    static Reg Eq8(Reg a, Reg b) { return _mm_cmpeq_epi8(a, b); }
    static Reg Gt8(Reg a, Reg b) { return _mm_cmpgt_epi8(a, b); }
    static Reg Add8(Reg a, Reg b) { return _mm_add_epi8(a, b); }
    static Reg MinU8(Reg a, Reg b) { return _mm_min_epu8(a, b); }
    static Reg And(Reg a, Reg b) { return _mm_and_si128(a, b); }
    static Reg AndNot(Reg a, Reg b) { return _mm_andnot_si128(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm_or_si128(a, b); }
    static Reg Blend8(Reg a, Reg b, Reg takeB) { return _mm_blendv_epi8(a, b, takeB); }
    static Reg Shift16Down3(Reg v) { return _mm_srli_epi16(v, 3); }
    static Reg Table16(const std::uint8_t* t) { return Load(t); }
    static Reg Lookup16(Reg table, Reg index) { return _mm_shuffle_epi8(table, index); }

    static Reg Mul32(Reg a, Reg b) { return _mm_mul_epu32(a, b); }
    static Reg HighDwordsDown(Reg v) { return _mm_srli_epi64(v, 32); }
    static Reg LowDwordsUp(Reg v) { return _mm_slli_epi64(v, 32); }
    template <int Bits>
    static Reg DwordsUp(Reg v) {
        return _mm_slli_epi32(v, Bits);
    }
    static Reg BlendOdd32(Reg a, Reg b) { return _mm_blend_epi16(a, b, 0xCC); }
    // Bit j set where dword j is at least the threshold.
    static int KeptMask(Reg v, Reg threshold) {
        const Reg kept = _mm_cmpeq_epi32(_mm_max_epu32(v, threshold), v);
        return _mm_movemask_ps(_mm_castsi128_ps(kept));
    }
};

}  // namespace

const TImplementation& Sse41Implementation() {
    static constexpr TDrawKernels kKernels = simd::KernelsOf<TSse41>("sse4.1");
    static constexpr TValueProducer kProducer{"sse4.1", &simd::Produce<TSse41>};
    static constexpr TImplementation kImplementation{"sse4.1", &kKernels, &kProducer};
    return kImplementation;
}

}  // namespace quorx::engine
