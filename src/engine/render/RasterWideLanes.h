#pragma once
// The four-pixel steps the AVX2 loops share. Only these steps and the loops built of them use AVX2
// (the rest of the program runs on any x86-64), so callers check HasWideLanes() first.
#include <cstring>

#include "engine/render/RasterLanes.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define DRELK_WIDE_LANES 1
#define DRELK_WIDE __attribute__((target("avx2")))

namespace Engine::Raster::WideLanes {

// Pixels travel four at a time as 16-bit lanes: pixels 0 and 1 in the low 128 bits, 2 and 3 in
// the high, each half laid out as the two-pixel loops lay out theirs.
DRELK_WIDE inline __m256i Div255Wide(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

DRELK_WIDE inline __m256i BlendWide(__m256i s, __m256i d) {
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
DRELK_WIDE inline bool AlphasAreWide(__m256i x, __m256i value) {
    return (unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(x, value))) & kWideAlphaBits) == kWideAlphaBits;
}

// The tint and, for a silhouette, its colour (the sampled alpha scaled by the colour's), then the
// pixels over the frame: the last steps every loop here shares.
struct Finish {
    __m256i tint, silRgb, silAlpha;
    DRELK_WIDE Finish(TintKind k, uint32_t t, uint32_t silhouette) {
        tint = _mm256_cvtepu8_epi16(_mm_set1_epi32(int(t)));
        if (k == TintKind::Shift) tint = _mm256_add_epi16(tint, _mm256_srli_epi16(tint, 7));
        silRgb = _mm256_cvtepu8_epi16(_mm_set1_epi32(int(silhouette & 0x00FFFFFFu)));
        silAlpha = _mm256_cvtepu8_epi16(_mm_set1_epi32(int(silhouette & 0xFF000000u)));
    }
};

// The tint and the silhouette colour applied to sampled lanes.
template <TintKind K, bool Silhouette>
DRELK_WIDE inline __m256i Shade(__m256i c, const Finish& f) {
    if constexpr (K == TintKind::Shift) c = _mm256_srli_epi16(_mm256_mullo_epi16(c, f.tint), 8);
    if constexpr (K == TintKind::Div255) c = Div255Wide(_mm256_mullo_epi16(c, f.tint));
    if constexpr (Silhouette) c = _mm256_or_si256(f.silRgb, Div255Wide(_mm256_mullo_epi16(c, f.silAlpha)));
    return c;
}

template <TintKind K, bool Silhouette>
DRELK_WIDE inline void Put(Color32* dst, __m256i c, bool opaque, const Finish& f) {
    c = Shade<K, Silhouette>(c, f);
    __m128i* out = reinterpret_cast<__m128i*>(dst);
    if (!opaque) c = BlendWide(c, _mm256_cvtepu8_epi16(_mm_loadu_si128(out)));
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(c, _mm256_setzero_si256()), 0x08);
    _mm_storeu_si128(out, _mm256_castsi256_si128(packed));
}

// The bilinear mix of four samples, sample k's texel pairs in 64-bit lane k of top and bottom:
// down the rows by the row weights (lo: samples 0 and 2, as the bytes unpack; hi: 1 and 3), then
// along x by each sample's fraction.
DRELK_WIDE inline __m256i Mix(__m256i top, __m256i bottom, __m256i wTopLo, __m256i wBottomLo, __m256i wTopHi,
                              __m256i wBottomHi, __m256i fx) {
    const __m256i z = _mm256_setzero_si256(), k256 = _mm256_set1_epi16(256);
    __m256i lo =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(top, z), wTopLo),
                                           _mm256_mullo_epi16(_mm256_unpacklo_epi8(bottom, z), wBottomLo)),
                          8);
    __m256i hi =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(top, z), wTopHi),
                                           _mm256_mullo_epi16(_mm256_unpackhi_epi8(bottom, z), wBottomHi)),
                          8);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi64(lo, hi), _mm256_sub_epi16(k256, fx)),
                         _mm256_mullo_epi16(_mm256_unpackhi_epi64(lo, hi), fx)),
        8);
}

// Bits 8..15 of each 64-bit lane (a sample's 8-bit fraction) in all four 16-bit lanes of it.
DRELK_WIDE inline __m256i SpreadFractions(__m256i q) {
    const __m256i pick =
        _mm256_setr_epi8(1, -128, 1, -128, 1, -128, 1, -128, 9, -128, 9, -128, 9, -128, 9, -128, 1, -128, 1,
                         -128, 1, -128, 1, -128, 9, -128, 9, -128, 9, -128, 9, -128);
    return _mm256_shuffle_epi8(q, pick);
}

}  // namespace Engine::Raster::WideLanes
#endif
