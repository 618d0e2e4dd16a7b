#pragma once
// Two pixels at a time in SSE2 lanes: blending, tinting and the shades and mask gates drawing
// applies to sampled texels.
#include "engine/render/RasterPixels.h"

namespace Engine::Raster {

// How a texel is multiplied by the vertex colour: not at all (white), by c * (t + t / 128) / 256
// (the unrotated bilinear rows) or by the rounded c * t / 255 (everything else).
enum class TintKind { None, Shift, Div255 };

#if defined(__SSE2__)
// Pixels travel two at a time as 16-bit lanes (r g b a r g b a). Every step is the scalar code's
// arithmetic lane by lane, so either way a pixel comes out the same.
inline __m128i Widen(__m128i x) {
    return _mm_unpacklo_epi8(x, _mm_setzero_si128());
}
inline __m128i Load64(const Color32* p) {
    return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
}
inline __m128i Div255Lanes(__m128i x) {  // x up to 255 * 255
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

template <TintKind K>
inline __m128i TintLanes(__m128i c, __m128i t) {
    if constexpr (K == TintKind::Shift) return _mm_srli_epi16(_mm_mullo_epi16(c, t), 8);
    if constexpr (K == TintKind::Div255) return Div255Lanes(_mm_mullo_epi16(c, t));
    return c;
}

// BlendOver for the lanes of s over d.
inline __m128i BlendLanes(__m128i s, __m128i d) {
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
    __m128i f = _mm_add_epi16(a, _mm_srli_epi16(a, 7));
    __m128i rgb = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(256), f)), _mm_mullo_epi16(s, f)), 8);
    __m128i outA = _mm_add_epi16(a, Div255Lanes(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a))));
    return _mm_or_si128(_mm_and_si128(alphaLanes, outA), _mm_andnot_si128(alphaLanes, rgb));
}

// Puts the lanes of one (Two false) or two pixels over dst. `opaque`: every alpha is 255, so the
// source simply replaces what is there.
template <bool Two>
inline void PutLanes(Color32* dst, __m128i c, bool opaque) {
    const __m128i z = _mm_setzero_si128();
    if constexpr (Two) {
        if (!opaque) c = BlendLanes(c, Widen(Load64(dst)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(c, z));
    } else {
        if (!opaque) c = BlendLanes(c, Widen(_mm_cvtsi32_si128(int(Load(dst)))));
        Store(dst, uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(c, z))));
    }
}

// Alpha bytes (3 and 7) of the low eight bytes, as movemask bits.
constexpr int kAlphaBits = 0x88;
inline bool AlphasAre(__m128i x, __m128i value) {
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(x, value)) & kAlphaBits) == kAlphaBits;
}

// Texels x and x+1 of a row as 16-bit lanes, clamped or wrapped at the row's ends.
inline __m128i PairAt(const Color32* row, int xa, int xb) {
    const __m128i z = _mm_setzero_si128();
    if (xb == xa + 1) return _mm_unpacklo_epi8(Load64(row + xa), z);
    uint64_t a = Load(row + xa), b = Load(row + xb);
    return _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(a | b << 32)), z);
}

// Lanes of a colour, twice; for the Shift tint scaled so that a shift stands in for / 255.
template <TintKind K>
__m128i TintOf(uint32_t c) {
    __m128i t = Widen(_mm_set1_epi32(int(c)));
    if constexpr (K == TintKind::Shift) t = _mm_add_epi16(t, _mm_srli_epi16(t, 7));
    return t;
}

// What happens to a sampled (and tinted) pixel before it is blended: nothing, or a silhouette in
// one colour keeping the pixel's alpha scaled by the colour's.
struct PlainShade {
    static constexpr bool kKeepsOpaque = true;
    __m128i operator()(__m128i c) const { return c; }
};
struct SilhouetteShade {
    static constexpr bool kKeepsOpaque = false;  // unless its colour is opaque
    __m128i rgb, alpha;  // the colour's channels without and with only its alpha lanes
    bool keepsOpaque = false;
    uint32_t color;
    explicit SilhouetteShade(Color32 sc) : color(Load(&sc)) {
        const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        __m128i lanes = Widen(_mm_set1_epi32(int(Load(&sc))));
        rgb = _mm_andnot_si128(alphaLanes, lanes);
        alpha = _mm_and_si128(alphaLanes, lanes);
        keepsOpaque = sc.a == 255;
    }
    __m128i operator()(__m128i c) const { return _mm_or_si128(rgb, Div255Lanes(_mm_mullo_epi16(c, alpha))); }
};

// Draws only where the pixel's mask level passes the test.
struct MaskGate {
    const uint8_t* levels = nullptr;  // null: no test
    MaskTest test = MaskTest::None;
    uint8_t ref = 0;
    bool Pass(int i) const { return test == MaskTest::AtLeast ? levels[i] >= ref : levels[i] < ref; }
};
#endif

}  // namespace Engine::Raster
