// The kernels on SSE4.1, which every x86-64-v2 processor has.
#include <smmintrin.h>

#include "logic/engine/draw_kernels_simd.h"
#include "logic/engine/draw_kernels_x86.h"

namespace quorx::engine {
namespace {

// The SSE4.1 operations on 16-byte registers, for simd::KernelsOf; only byte-wise members are
// given, none of the dword ones TAvx2 also has.
struct TSse41 {
    using Reg = __m128i;
    static constexpr int kBytes = 16;

    static Reg Load(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
    static void Store(void* p, Reg v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
    static Reg Splat8(std::int8_t x) { return _mm_set1_epi8(x); }

    static Reg Eq8(Reg a, Reg b) { return _mm_cmpeq_epi8(a, b); }
    static Reg Gt8(Reg a, Reg b) { return _mm_cmpgt_epi8(a, b); }
    static Reg Add8(Reg a, Reg b) { return _mm_add_epi8(a, b); }
    static Reg MinU8(Reg a, Reg b) { return _mm_min_epu8(a, b); }
    static Reg MaxU8(Reg a, Reg b) { return _mm_max_epu8(a, b); }
    static Reg And(Reg a, Reg b) { return _mm_and_si128(a, b); }
    static Reg AndNot(Reg a, Reg b) { return _mm_andnot_si128(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm_or_si128(a, b); }
    // _mm_blendv_epi8 is the SSE4.1 instruction here: each byte is taken from b where takeB's byte
    // has its top bit set.
    static Reg Blend8(Reg a, Reg b, Reg takeB) { return _mm_blendv_epi8(a, b, takeB); }
    static Reg Shift16Down3(Reg v) { return _mm_srli_epi16(v, 3); }
    // One register holds the whole 16-byte table, so no copy across lanes is needed.
    static Reg Table16(const std::uint8_t* t) { return Load(t); }
    static Reg Lookup16(Reg table, Reg index) { return _mm_shuffle_epi8(table, index); }
};

}  // namespace

const TDrawKernels& Sse41DrawKernels() {
    // Built at compile time; callers reach it only where the processor has SSE4.1.
    static constexpr TDrawKernels kKernels = simd::KernelsOf<TSse41>("sse4.1");
    return kKernels;
}

}  // namespace quorx::engine
