// The kernels on AVX2, twice the positions per instruction. This unit alone
// is compiled for AVX2; nothing in it runs unless the processor has it.
#include <immintrin.h>

#include "logic/engine/draw_kernels_simd.h"
#include "logic/engine/draw_kernels_x86.h"

namespace quorx::engine {
namespace {

// The AVX2 operations on 32-byte registers, in the form simd::KernelsOf takes them.
struct TAvx2 {
    using Reg = __m256i;
    static constexpr int kBytes = 32;

    static Reg Load(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
    static void Store(void* p, Reg v) { _mm256_storeu_si256(static_cast<__m256i*>(p), v); }
    // Writes only the low 16 bytes of the register.
    static void StoreLowHalf(void* p, Reg v) {
        _mm_storeu_si128(static_cast<__m128i*>(p), _mm256_castsi256_si128(v));
    }
    static Reg Splat8(std::int8_t x) { return _mm256_set1_epi8(x); }
    static Reg Splat32(std::uint32_t x) { return _mm256_set1_epi32(static_cast<int>(x)); }

    static Reg Eq8(Reg a, Reg b) { return _mm256_cmpeq_epi8(a, b); }
    // Signed byte compare: bytes of 128 and above count as negative.
    static Reg Gt8(Reg a, Reg b) { return _mm256_cmpgt_epi8(a, b); }
    static Reg Add8(Reg a, Reg b) { return _mm256_add_epi8(a, b); }
    static Reg MinU8(Reg a, Reg b) { return _mm256_min_epu8(a, b); }
    static Reg MaxU8(Reg a, Reg b) { return _mm256_max_epu8(a, b); }
    static Reg And(Reg a, Reg b) { return _mm256_and_si256(a, b); }
    static Reg AndNot(Reg a, Reg b) { return _mm256_andnot_si256(a, b); }
    static Reg Or(Reg a, Reg b) { return _mm256_or_si256(a, b); }
    // Each byte comes from b where the top bit of the same byte of takeB is set, else from a.
    static Reg Blend8(Reg a, Reg b, Reg takeB) { return _mm256_blendv_epi8(a, b, takeB); }
    static Reg Shift16Down3(Reg v) { return _mm256_srli_epi16(v, 3); }
    // The shuffle below looks up within each 128-bit lane, so the 16-byte table is copied into
    // both lanes.
    static Reg Table16(const std::uint8_t* t) {
        return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t)));
    }
    static Reg Lookup16(Reg table, Reg index) { return _mm256_shuffle_epi8(table, index); }

    // Multiplies the low unsigned dword of each 64-bit lane into a full 64-bit product.
    static Reg Mul32(Reg a, Reg b) { return _mm256_mul_epu32(a, b); }
    static Reg HighDwordsDown(Reg v) { return _mm256_srli_epi64(v, 32); }
    static Reg LowDwordsUp(Reg v) { return _mm256_slli_epi64(v, 32); }
    // Dwords 1, 3, 5 and 7 come from b, the even ones from a.
    static Reg BlendOdd32(Reg a, Reg b) { return _mm256_blend_epi32(a, b, 0xAA); }
    static Reg MinU32(Reg a, Reg b) { return _mm256_min_epu32(a, b); }
    // The packs work within each 128-bit lane; the permutation puts the
    // lanes' dwords back in order.
    static Reg PackToBytes(Reg a, Reg b) {
        const Reg words = _mm256_packus_epi32(a, b);
        const Reg bytes = _mm256_packus_epi16(words, words);
        // Per lane, the packs give dwords a0-3, b0-3, a0-3, b0-3 and a4-7, b4-7, a4-7, b4-7. The
        // permutation yields a0-3, a4-7, b0-3, b4-7 twice, so the low 16 bytes hold a's eight
        // bytes, then b's. Only dwords from 0 to 255 come through the saturating packs unchanged.
        return _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
    }
    // Three rounds of unsigned minimum leave the least of all eight dwords in the lowest one:
    // first across the two halves, then across the 64-bit pairs, then across neighbouring dwords.
    static std::uint32_t LowestU32(Reg v) {
        const __m128i half =
            _mm_min_epu32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
        const __m128i pairs = _mm_min_epu32(half, _mm_shuffle_epi32(half, 0x4E));
        return static_cast<std::uint32_t>(
            _mm_cvtsi128_si32(_mm_min_epu32(pairs, _mm_shuffle_epi32(pairs, 0xB1))));
    }
};

}  // namespace

const TDrawKernels& Avx2DrawKernels() {
    // Built at compile time; callers reach it only where the processor has AVX2.
    static constexpr TDrawKernels kKernels = simd::KernelsOf<TAvx2>("avx2");
    return kKernels;
}

}  // namespace quorx::engine
