#include "engine/render/RasterWide.h"

#include <atomic>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DRELK_WIDE_LANES 1
#endif

namespace Engine::Raster {
namespace {
std::atomic<bool> g_WideAllowed{true};
}  // namespace

void AllowWideLanes(bool on) {
    g_WideAllowed.store(on, std::memory_order_relaxed);
}

#if defined(DRELK_WIDE_LANES)
namespace {
// Only these functions use AVX2; the rest of the program runs on any x86-64.
#define WIDE __attribute__((target("avx2")))

// Pixels travel four at a time as 16-bit lanes: pixels 0 and 1 in the low 128 bits, 2 and 3 in
// the high, each half laid out as the two-pixel loops lay out theirs.
WIDE inline __m256i Div255Wide(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

WIDE inline __m256i BlendWide(__m256i s, __m256i d) {
    const __m256i alphaLanes = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
    __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    __m256i f = _mm256_add_epi16(a, _mm256_srli_epi16(a, 7));
    __m256i rgb =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(256), f)),
                                           _mm256_mullo_epi16(s, f)),
                          8);
    __m256i outA =
        _mm256_add_epi16(a, Div255Wide(_mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a))));
    return _mm256_or_si256(_mm256_and_si256(alphaLanes, outA), _mm256_andnot_si256(alphaLanes, rgb));
}

inline long long Pair(const Color32* p) {
    long long v;
    std::memcpy(&v, p, 8);
    return v;
}

// The horizontal fraction of a sample, in all four lanes of its pixel.
inline long long Fraction(int64_t U) {
    return (long long)((uint64_t(U >> 8) & 255u) * 0x0001000100010001ull);
}

// Alpha bytes of all sixteen texels, as movemask bits.
constexpr unsigned kWideAlphaBits = 0x88888888u;
WIDE inline bool AlphasAreWide(__m256i x, __m256i value) {
    return (unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, value))) & kWideAlphaBits) == kWideAlphaBits;
}

template <TintKind K>
WIDE int Interior(Color32* dst, int from, int to, int64_t U, int64_t dU, const Color32* r0, const Color32* r1,
                  uint32_t fy, uint32_t tint, bool keepsOpaque) {
    const __m256i z = _mm256_setzero_si256(), ones = _mm256_set1_epi8(-1), k256 = _mm256_set1_epi16(256);
    const __m256i wTop = _mm256_set1_epi16(short(256 - fy)), wBottom = _mm256_set1_epi16(short(fy));
    __m256i t = _mm256_cvtepu8_epi16(_mm_set1_epi32(int(tint)));
    if constexpr (K == TintKind::Shift) t = _mm256_add_epi16(t, _mm256_srli_epi16(t, 7));
    int i = from;
    for (; i + 3 < to; i += 4, U += 4 * dU) {
        const int64_t U1 = U + dU, U2 = U1 + dU, U3 = U2 + dU;
        const int x0 = int(U >> 16), x1 = int(U1 >> 16), x2 = int(U2 >> 16), x3 = int(U3 >> 16);
        const __m256i top = _mm256_set_epi64x(Pair(r0 + x3), Pair(r0 + x2), Pair(r0 + x1), Pair(r0 + x0));
        const __m256i bottom = _mm256_set_epi64x(Pair(r1 + x3), Pair(r1 + x2), Pair(r1 + x1), Pair(r1 + x0));
        if (AlphasAreWide(_mm256_or_si256(top, bottom), z)) continue;
        const bool opaque = keepsOpaque && AlphasAreWide(_mm256_and_si256(top, bottom), ones);
        // Pixels 0 and 2 (lo) and 1 and 3 (hi), each as its texel pair mixed down the rows.
        __m256i lo =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(top, z), wTop),
                                               _mm256_mullo_epi16(_mm256_unpacklo_epi8(bottom, z), wBottom)),
                              8);
        __m256i hi =
            _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(top, z), wTop),
                                               _mm256_mullo_epi16(_mm256_unpackhi_epi8(bottom, z), wBottom)),
                              8);
        const __m256i fx = _mm256_set_epi64x(Fraction(U3), Fraction(U2), Fraction(U1), Fraction(U));
        __m256i c = _mm256_srli_epi16(
            _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi64(lo, hi), _mm256_sub_epi16(k256, fx)),
                             _mm256_mullo_epi16(_mm256_unpackhi_epi64(lo, hi), fx)),
            8);
        if constexpr (K == TintKind::Shift) c = _mm256_srli_epi16(_mm256_mullo_epi16(c, t), 8);
        if constexpr (K == TintKind::Div255) c = Div255Wide(_mm256_mullo_epi16(c, t));
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        if (!opaque) c = BlendWide(c, _mm256_cvtepu8_epi16(_mm_loadu_si128(out)));
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(c, z), 0x08);
        _mm_storeu_si128(out, _mm256_castsi256_si128(packed));
    }
    return i;
}
#undef WIDE
}  // namespace

bool HasWideLanes() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has && g_WideAllowed.load(std::memory_order_relaxed);
}

int WideBilinearInterior(TintKind kind, Color32* dst, int from, int to, int64_t U, int64_t dU,
                         const Color32* r0, const Color32* r1, uint32_t fy, uint32_t tint, bool keepsOpaque) {
    switch (kind) {
        case TintKind::None:
            return Interior<TintKind::None>(dst, from, to, U, dU, r0, r1, fy, tint, keepsOpaque);
        case TintKind::Shift:
            return Interior<TintKind::Shift>(dst, from, to, U, dU, r0, r1, fy, tint, keepsOpaque);
        default:
            return Interior<TintKind::Div255>(dst, from, to, U, dU, r0, r1, fy, tint, keepsOpaque);
    }
}
#else
bool HasWideLanes() {
    return false;
}
int WideBilinearInterior(TintKind, Color32*, int from, int, int64_t, int64_t, const Color32*, const Color32*,
                         uint32_t, uint32_t, bool) {
    return from;
}
#endif

}  // namespace Engine::Raster
