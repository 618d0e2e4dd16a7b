#include "engine/render/Rasterizer.h"

#include <cmath>
#include <cstring>
#include <type_traits>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {
namespace {

constexpr int64_t kSubpixel = 256;           // 8 bits of sub-pixel precision
constexpr float kMaxCoord = float(1 << 20);  // beyond this a coordinate is garbage, not geometry

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}
int64_t CeilDiv(int64_t a, int64_t b) {
    return -FloorDiv(-a, b);
}
// Nearest integer, halves away from zero, without a library call (values are far below 2^62).
inline int64_t Round(double v) {
    return int64_t(v + (v >= 0 ? 0.5 : -0.5));
}

inline uint32_t Div255(uint32_t x) {
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

// Pixels travel packed as r | g << 8 | b << 16 | a << 24 (little-endian Color32).
inline uint32_t Load(const Color32* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void Store(Color32* p, uint32_t v) {
    std::memcpy(static_cast<void*>(p), &v, 4);
}
inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

// Per-channel a + (b - a) * f / 256 for f in 0..256, two channels per multiply.
inline uint32_t Lerp32(uint32_t a, uint32_t b, uint32_t f) {
    uint32_t nf = 256 - f;
    uint32_t rb = (((a & 0x00FF00FFu) * nf + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    uint32_t ag = (((a >> 8) & 0x00FF00FFu) * nf + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// Bilinear mix of four texels (a b on one row, c d on the next) with 8-bit fractions.
inline uint32_t Bilerp(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t fx, uint32_t fy) {
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128();
    __m128i ab = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(uint64_t(a) | uint64_t(b) << 32)), z);
    __m128i cd = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(uint64_t(c) | uint64_t(d) << 32)), z);
    __m128i v = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(ab, _mm_set1_epi16(short(256 - fy))),
                                             _mm_mullo_epi16(cd, _mm_set1_epi16(short(fy)))),
                               8);
    __m128i h =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(v, _mm_set1_epi16(short(256 - fx))),
                                     _mm_mullo_epi16(_mm_unpackhi_epi64(v, v), _mm_set1_epi16(short(fx)))),
                       8);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(h, z)));
#else
    return Lerp32(Lerp32(a, c, fy), Lerp32(b, d, fy), fx);
#endif
}

// Straight-alpha "over". Colour to within one step; alpha exact, so an opaque screen stays opaque.
inline void BlendOver(Color32* dst, uint32_t src) {
    uint32_t a = src >> 24;
    if (a == 0) return;
    if (a == 255) {
        Store(dst, src);
        return;
    }
    uint32_t d = Load(dst);
    uint32_t outA = a + Div255((d >> 24) * (255 - a));
    Store(dst, (Lerp32(d, src, a + (a >> 7)) & 0x00FFFFFFu) | outA << 24);
}

inline uint32_t Modulate(uint32_t c, uint32_t t) {
    return Pack(Div255((c & 255) * (t & 255)), Div255((c >> 8 & 255) * (t >> 8 & 255)),
                Div255((c >> 16 & 255) * (t >> 16 & 255)), Div255((c >> 24) * (t >> 24)));
}

struct Sampler {
    const Color32* px = nullptr;
    int w = 1, h = 1;
    bool repeat = false;

    inline int Wrap(int i, int n) const {
        if (repeat) {
            i %= n;
            return i < 0 ? i + n : i;
        }
        return i < 0 ? 0 : (i >= n ? n - 1 : i);
    }
    // U, V: texel coordinates in 16.16, already shifted by half a texel (texel centres at .0).
    inline uint32_t Point(int64_t U, int64_t V) const {
        int x = Wrap(int((U + 32768) >> 16), w), y = Wrap(int((V + 32768) >> 16), h);
        return Load(px + size_t(y) * w + x);
    }
    inline uint32_t Bilinear(int64_t U, int64_t V) const {
        int x0 = int(U >> 16), y0 = int(V >> 16);
        uint32_t fx = uint32_t(U >> 8) & 255u, fy = uint32_t(V >> 8) & 255u;
        int xa = Wrap(x0, w), xb = Wrap(x0 + 1, w);
        const Color32* r0 = px + size_t(Wrap(y0, h)) * w;
        const Color32* r1 = px + size_t(Wrap(y0 + 1, h)) * w;
        return Bilerp(Load(r0 + xa), Load(r0 + xb), Load(r1 + xa), Load(r1 + xb), fx, fy);
    }
};

struct Span {
    Color32* dst;
    uint8_t* mask;
    int n;
    int64_t U, V, dU, dV;  // texel coordinates, 16.16
    int32_t R, G, B, A;    // colour channels 0..255 in 16.16
    int32_t dR, dG, dB, dA;
    Color32 color;  // the colour when it does not vary
    int x, y;       // the first pixel
};

// The soft mask's share of a colour's alpha at pixel (x, y); false when nothing is left to draw.
inline bool SoftMasked(const SoftMaskArea* soft, int x, int y, uint32_t& c) {
    if (!soft) return true;
    const uint32_t f = soft->At(x, y);
    if (f == 0) return false;
    if (f < 255) c = (c & 0x00FFFFFFu) | Div255((c >> 24) * f) << 24;
    return true;
}

// The pixels [lo, hi) of a span stepping U by dU whose texel pairs (x, x + 1) all lie inside a row
// of w texels; only the pixels outside that range need clamping.
void InteriorRange(int64_t U, int64_t dU, int n, int w, int pairWidth, int& lo, int& hi) {
    lo = hi = 0;
    int64_t lim = int64_t(w - pairWidth + 1) << 16;  // U must stay in [0, lim)
    if (n <= 0 || lim <= 0) return;
    if (dU > 0) {
        int64_t first = U >= 0 ? 0 : (-U + dU - 1) / dU;
        int64_t last = U >= lim ? 0 : (lim - U + dU - 1) / dU;
        lo = int(std::min<int64_t>(first, n));
        hi = std::max(lo, int(std::min<int64_t>(last, n)));
    } else if (dU == 0 && U >= 0 && U < lim) {
        hi = n;
    }
}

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
    explicit SilhouetteShade(Color32 sc) {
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

// Pixels near the ends of a row, where the texel pair needs clamping or wrapping: one at a time.
template <TintKind K, bool Masked, class Shade>
void BilinearEdgeRun(Color32* dst, int from, int to, int64_t U, int64_t dU, const Color32* r0,
                     const Color32* r1, __m128i wTop, __m128i wBottom, __m128i tint, int w,
                     const Sampler& smp, const Shade& shade, MaskGate gate) {
    const __m128i k256 = _mm_set1_epi16(256);
    for (int i = from; i < to; ++i, U += dU) {
        if (Masked && !gate.Pass(i)) continue;
        int x0 = int(U >> 16);
        int xa = smp.Wrap(x0, w), xb = smp.Wrap(x0 + 1, w);
        __m128i v = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(PairAt(r0, xa, xb), wTop),
                                                 _mm_mullo_epi16(PairAt(r1, xa, xb), wBottom)),
                                   8);
        __m128i fx = _mm_set1_epi16(short(uint32_t(U >> 8) & 255u));
        __m128i c = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(v, _mm_sub_epi16(k256, fx)),
                                                 _mm_mullo_epi16(_mm_unpackhi_epi64(v, v), fx)),
                                   8);
        PutLanes<false>(dst + i, shade(TintLanes<K>(c, tint)), false);
    }
}

// The inside of a row, two pixels a step. Pixels whose four texels are all transparent are left
// alone; where all are opaque (and the tint and shade keep them so) the result is stored without
// reading the frame.
template <TintKind K, bool Masked, class Shade>
void BilinearInteriorRun(Color32* dst, int from, int to, int64_t U, int64_t dU, const Color32* r0,
                         const Color32* r1, __m128i wTop, __m128i wBottom, __m128i tint, bool opaqueTint,
                         const Shade& shade, MaskGate gate) {
    const __m128i z = _mm_setzero_si128(), ones = _mm_set1_epi8(-1), k256 = _mm_set1_epi16(256);
    bool keepsOpaque = opaqueTint;
    if constexpr (!Shade::kKeepsOpaque) keepsOpaque = keepsOpaque && shade.keepsOpaque;
    auto step = [&](int i, int64_t Ua, int64_t Ub, auto two) {
        constexpr bool Two = decltype(two)::value;
        int xa = int(Ua >> 16), xb = int(Ub >> 16);
        __m128i ta = Load64(r0 + xa), ba = Load64(r1 + xa), tb = Load64(r0 + xb), bb = Load64(r1 + xb);
        if (AlphasAre(_mm_or_si128(_mm_or_si128(ta, ba), _mm_or_si128(tb, bb)), z)) return;
        bool opaque =
            keepsOpaque && AlphasAre(_mm_and_si128(_mm_and_si128(ta, ba), _mm_and_si128(tb, bb)), ones);
        __m128i va = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(Widen(ta), wTop), _mm_mullo_epi16(Widen(ba), wBottom)), 8);
        __m128i vb = _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(Widen(tb), wTop), _mm_mullo_epi16(Widen(bb), wBottom)), 8);
        __m128i fx = _mm_cvtsi32_si128(int((uint32_t(Ua >> 8) & 255u) | (uint32_t(Ub >> 8) & 255u) << 16));
        fx = _mm_unpacklo_epi16(fx, fx);
        fx = _mm_unpacklo_epi32(fx, fx);
        __m128i c =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi64(va, vb), _mm_sub_epi16(k256, fx)),
                                         _mm_mullo_epi16(_mm_unpackhi_epi64(va, vb), fx)),
                           8);
        PutLanes<Two>(dst + i, shade(TintLanes<K>(c, tint)), opaque);
    };
    int i = from;
    for (; i + 1 < to; i += 2, U += 2 * dU) {
        if constexpr (Masked) {
            bool p0 = gate.Pass(i), p1 = gate.Pass(i + 1);
            if (!(p0 && p1)) {
                if (p0) step(i, U, U, std::false_type{});
                if (p1) step(i + 1, U + dU, U + dU, std::false_type{});
                continue;
            }
        }
        step(i, U, U + dU, std::true_type{});
    }
    if (i < to && (!Masked || gate.Pass(i))) step(i, U, U, std::false_type{});
}

// A bilinear row: clamped or wrapped ends, two pixels a step inside.
template <TintKind K, bool Masked, class Shade>
void BilinearRowRuns(Color32* dst, int n, int64_t U, int64_t dU, const Color32* r0, const Color32* r1,
                     uint32_t fy, uint32_t tint, const Sampler& smp, const Shade& shade, MaskGate gate) {
    const int w = smp.w;
    const __m128i wTop = _mm_set1_epi16(short(256 - fy)), wBottom = _mm_set1_epi16(short(fy));
    const __m128i t = TintOf<K>(tint);
    int lo = 0, hi = 0;
    if (!smp.repeat) InteriorRange(U, dU, n, w, 2, lo, hi);
    hi = std::max(lo, hi);
    BilinearEdgeRun<K, Masked>(dst, 0, lo, U, dU, r0, r1, wTop, wBottom, t, w, smp, shade, gate);
    BilinearInteriorRun<K, Masked>(dst, lo, hi, U + dU * lo, dU, r0, r1, wTop, wBottom, t,
                                   (tint >> 24) == 255, shade, gate);
    BilinearEdgeRun<K, Masked>(dst, hi, n, U + dU * hi, dU, r0, r1, wTop, wBottom, t, w, smp, shade, gate);
}
#endif

// The common case, an unrotated image: one texture row (pair) for the whole span. Everything the
// loops need is passed by value so that stores into the frame cannot make the compiler reload it.
template <bool Tint>
void BilinearRow(Color32* dst, int n, int64_t U, int64_t dU, const Color32* r0, const Color32* r1,
                 uint32_t fy, uint32_t tint, const Sampler& smp) {
#if defined(__SSE2__)
    BilinearRowRuns<Tint ? TintKind::Shift : TintKind::None, false>(dst, n, U, dU, r0, r1, fy, tint, smp,
                                                                    PlainShade{}, MaskGate{});
#else
    for (int i = 0; i < n; ++i, U += dU) {
        int x0 = int(U >> 16);
        uint32_t fx = uint32_t(U >> 8) & 255u;
        int xa = smp.Wrap(x0, smp.w), xb = smp.Wrap(x0 + 1, smp.w);
        uint32_t c = Bilerp(Load(r0 + xa), Load(r0 + xb), Load(r1 + xa), Load(r1 + xb), fx, fy);
        if constexpr (Tint) c = Modulate(c, tint);
        BlendOver(dst + i, c);
    }
#endif
}

template <bool Tint>
void PointRow(Color32* dst, int n, int64_t U, int64_t dU, const Color32* row, int w, bool repeat,
              uint32_t tint, const Sampler& smp) {
    auto texel = [&](int64_t u) {
        int x = int((u + 32768) >> 16);
        return Load(row + (repeat ? smp.Wrap(x, w) : std::clamp(x, 0, w - 1)));
    };
#if defined(__SSE2__)
    constexpr TintKind K = Tint ? TintKind::Div255 : TintKind::None;
    const __m128i t = TintOf<K>(tint);
    const bool opaqueTint = (tint >> 24) == 255;
    int i = 0;
    for (; i + 1 < n; i += 2, U += 2 * dU) {
        uint32_t a = texel(U), b = texel(U + dU);
        uint32_t alphas = (a >> 24) | (b >> 24) << 8;
        if (alphas == 0) continue;
        __m128i c = TintLanes<K>(Widen(_mm_cvtsi64_si128(int64_t(uint64_t(a) | uint64_t(b) << 32))), t);
        PutLanes<true>(dst + i, c, opaqueTint && alphas == 0xFFFF);
    }
    if (i < n) {
        uint32_t a = texel(U);
        if ((a >> 24) != 0)
            PutLanes<false>(dst + i, TintLanes<K>(Widen(_mm_cvtsi32_si128(int(a))), t),
                            opaqueTint && (a >> 24) == 255);
    }
#else
    for (int i = 0; i < n; ++i, U += dU) {
        uint32_t c = texel(U);
        if constexpr (Tint) c = Modulate(c, tint);
        BlendOver(dst + i, c);
    }
#endif
}

template <bool Bil, bool Tint>
void DrawRowSpan(const Span& s, const Sampler& smp) {
    const uint32_t tint = Load(&s.color);
    if constexpr (Bil) {
        int y0 = int(s.V >> 16);
        const Color32* r0 = smp.px + size_t(smp.Wrap(y0, smp.h)) * smp.w;
        const Color32* r1 = smp.px + size_t(smp.Wrap(y0 + 1, smp.h)) * smp.w;
        BilinearRow<Tint>(s.dst, s.n, s.U, s.dU, r0, r1, uint32_t(s.V >> 8) & 255u, tint, smp);
    } else {
        const Color32* row = smp.px + size_t(smp.Wrap(int((s.V + 32768) >> 16), smp.h)) * smp.w;
        PointRow<Tint>(s.dst, s.n, s.U, s.dU, row, smp.w, smp.repeat, tint, smp);
    }
}

#if defined(__SSE2__)
// A bilinear span in any direction (turned images), two pixels a step: the same texel arithmetic
// as Sampler::Bilinear, with the rows looked up directly away from the texture's edges.
template <TintKind K, bool Masked, class Shade>
void BilinearSpanRun(const Span& s, const Sampler& smp, const Shade& shade, MaskGate gate) {
    const __m128i z = _mm_setzero_si128(), ones = _mm_set1_epi8(-1), k256 = _mm_set1_epi16(256);
    const uint32_t tint = Load(&s.color);
    const __m128i t = TintOf<K>(tint);
    bool keepsOpaque = (tint >> 24) == 255;
    if constexpr (!Shade::kKeepsOpaque) keepsOpaque = keepsOpaque && shade.keepsOpaque;
    const Color32* px = smp.px;
    const int w = smp.w, h = smp.h;
    Color32* const dst = s.dst;
    // The texel pairs (x, x + 1) on rows y and y + 1 around a sample point, as raw bytes.
    auto fetch = [&](int64_t U, int64_t V, __m128i& top, __m128i& bottom) {
        int x0 = int(U >> 16), y0 = int(V >> 16);
        if (unsigned(x0) < unsigned(w - 1) && unsigned(y0) < unsigned(h - 1)) {
            const Color32* p = px + size_t(y0) * w + x0;
            top = Load64(p), bottom = Load64(p + w);
            return;
        }
        int xa = smp.Wrap(x0, w), xb = smp.Wrap(x0 + 1, w);
        const Color32* r0 = px + size_t(smp.Wrap(y0, h)) * w;
        const Color32* r1 = px + size_t(smp.Wrap(y0 + 1, h)) * w;
        top = _mm_cvtsi64_si128(int64_t(uint64_t(Load(r0 + xa)) | uint64_t(Load(r0 + xb)) << 32));
        bottom = _mm_cvtsi64_si128(int64_t(uint64_t(Load(r1 + xa)) | uint64_t(Load(r1 + xb)) << 32));
    };
    auto vertical = [](__m128i top, __m128i bottom, int64_t V) {
        short fy = short(uint32_t(V >> 8) & 255u);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(Widen(top), _mm_set1_epi16(short(256 - fy))),
                                            _mm_mullo_epi16(Widen(bottom), _mm_set1_epi16(fy))),
                              8);
    };
    auto step = [&](int i, int64_t Ua, int64_t Va, int64_t Ub, int64_t Vb, auto two) {
        constexpr bool Two = decltype(two)::value;
        __m128i ta, ba, tb = z, bb = z;
        fetch(Ua, Va, ta, ba);
        if constexpr (Two)
            fetch(Ub, Vb, tb, bb);
        else
            tb = ta, bb = ba;
        if (AlphasAre(_mm_or_si128(_mm_or_si128(ta, ba), _mm_or_si128(tb, bb)), z)) return;
        bool opaque =
            keepsOpaque && AlphasAre(_mm_and_si128(_mm_and_si128(ta, ba), _mm_and_si128(tb, bb)), ones);
        __m128i va = vertical(ta, ba, Va), vb = vertical(tb, bb, Vb);
        __m128i fx = _mm_cvtsi32_si128(int((uint32_t(Ua >> 8) & 255u) | (uint32_t(Ub >> 8) & 255u) << 16));
        fx = _mm_unpacklo_epi16(fx, fx);
        fx = _mm_unpacklo_epi32(fx, fx);
        __m128i c =
            _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi64(va, vb), _mm_sub_epi16(k256, fx)),
                                         _mm_mullo_epi16(_mm_unpackhi_epi64(va, vb), fx)),
                           8);
        PutLanes<Two>(dst + i, shade(TintLanes<K>(c, t)), opaque);
    };
    const int n = s.n;
    const int64_t dU = s.dU, dV = s.dV;
    int64_t U = s.U, V = s.V;
    int i = 0;
    for (; i + 1 < n; i += 2, U += 2 * dU, V += 2 * dV) {
        if constexpr (Masked) {
            bool p0 = gate.Pass(i), p1 = gate.Pass(i + 1);
            if (!(p0 && p1)) {
                if (p0) step(i, U, V, U, V, std::false_type{});
                if (p1) step(i + 1, U + dU, V + dV, U + dU, V + dV, std::false_type{});
                continue;
            }
        }
        step(i, U, V, U + dU, V + dV, std::true_type{});
    }
    if (i < n && (!Masked || gate.Pass(i))) step(i, U, V, U, V, std::false_type{});
}

// Runs `fn(tintKind, shade, masked)` for the span's way of shading, when the two-pixel runs can
// draw it (no mask writing, no desaturation); false otherwise.
template <class Fn>
bool WithShading(const Span& s, const RasterState* st, Fn&& fn) {
    using Div = std::integral_constant<TintKind, TintKind::Div255>;
    using None = std::integral_constant<TintKind, TintKind::None>;
    const bool tinted = Load(&s.color) != 0xFFFFFFFFu;
    if (!st) {
        tinted ? fn(Div{}, PlainShade{}, std::false_type{}) : fn(None{}, PlainShade{}, std::false_type{});
        return true;
    }
    if (st->writeMask || !st->writeColor || st->gray || st->softMask) return false;
    auto masked = [&](auto kind, const auto& shade) {
        if (st->maskTest != MaskTest::None)
            fn(kind, shade, std::true_type{});
        else
            fn(kind, shade, std::false_type{});
    };
    if (st->silhouette)
        masked(Div{}, SilhouetteShade(st->silhouetteColor));
    else
        tinted ? masked(Div{}, PlainShade{}) : masked(None{}, PlainShade{});
    return true;
}
#endif

// A row of an unrotated image under masks, desaturation or a silhouette: the general loop's
// per-pixel steps, with the texture row looked up once. Pixels the mask test refuses are not
// sampled, and where only alpha counts (silhouettes, mask-only draws) only alpha is sampled.
template <bool Bil>
void SpecialRowSpan(const Span& s, const Sampler& smp, const RasterState& st) {
    const int w = smp.w;
    const Color32 *r0, *r1;
    uint32_t fy = 0;
    if constexpr (Bil) {
        int y0 = int(s.V >> 16);
        r0 = smp.px + size_t(smp.Wrap(y0, smp.h)) * w;
        r1 = smp.px + size_t(smp.Wrap(y0 + 1, smp.h)) * w;
        fy = uint32_t(s.V >> 8) & 255u;
    } else {
        r0 = r1 = smp.px + size_t(smp.Wrap(int((s.V + 32768) >> 16), smp.h)) * w;
    }
#if defined(__SSE2__)
    // Masked and silhouette rows (outlines are rings of them) two pixels a step.
    if constexpr (Bil) {
        const MaskGate gate{s.mask, st.maskTest, st.maskRef};
        const uint32_t tint = Load(&s.color);
        if (WithShading(s, &st, [&](auto kind, const auto& shade, auto masked) {
                BilinearRowRuns<decltype(kind)::value, decltype(masked)::value>(s.dst, s.n, s.U, s.dU, r0, r1,
                                                                                fy, tint, smp, shade, gate);
            }))
            return;
    }
#endif
    // Locals throughout: the byte stores into the mask may alias anything the compiler can see.
    const uint32_t uniform = Load(&s.color);
    const bool tinted = uniform != 0xFFFFFFFFu;
    const MaskTest test = st.maskTest;
    const uint8_t ref = st.maskRef, maskValue = st.maskValue;
    const bool writeMask = st.writeMask, writeColor = st.writeColor, silhouette = st.silhouette,
               gray = st.gray, repeat = smp.repeat;
    const bool alphaOnly = silhouette || !writeColor;
    const uint32_t scRGB = Load(&st.silhouetteColor) & 0x00FFFFFFu, scA = st.silhouetteColor.a;
    const uint8_t* a0 = reinterpret_cast<const uint8_t*>(r0) + 3;
    const uint8_t* a1 = reinterpret_cast<const uint8_t*>(r1) + 3;
    auto wrap = [repeat, w](int x) {
        if (repeat) {
            x %= w;
            return x < 0 ? x + w : x;
        }
        return x < 0 ? 0 : (x >= w ? w - 1 : x);
    };
    Color32* const dst = s.dst;
    uint8_t* const mask = s.mask;
    const int n = s.n;
    const int64_t dU = s.dU;
    int64_t U = s.U;
    for (int i = 0; i < n; ++i, U += dU) {
        if (test != MaskTest::None) {
            uint8_t m = mask[i];
            if (test == MaskTest::AtLeast ? m < ref : m >= ref) continue;
        }
        uint32_t t;
        if constexpr (Bil) {
            int x0 = int(U >> 16);
            uint32_t fx = uint32_t(U >> 8) & 255u;
            int xa = wrap(x0), xb = wrap(x0 + 1);
            if (alphaOnly) {
                uint32_t left = (a0[4 * xa] * (256 - fy) + a1[4 * xa] * fy) >> 8;
                uint32_t right = (a0[4 * xb] * (256 - fy) + a1[4 * xb] * fy) >> 8;
                t = ((left * (256 - fx) + right * fx) >> 8) << 24;
            } else {
                t = Bilerp(Load(r0 + xa), Load(r0 + xb), Load(r1 + xa), Load(r1 + xb), fx, fy);
            }
        } else {
            t = Load(r0 + wrap(int((U + 32768) >> 16)));
        }
        uint32_t texAlpha = t >> 24;
        if (writeMask && texAlpha > 0) mask[i] = maskValue;
        if (!writeColor || texAlpha == 0) continue;  // nothing to draw: BlendOver would skip it too
        uint32_t c = tinted ? Modulate(t, uniform) : t;
        if (silhouette) c = scRGB | Div255((c >> 24) * scA) << 24;
        if (gray) {
            uint32_t l = ((c & 255) * 77 + (c >> 8 & 255) * 150 + (c >> 16 & 255) * 29) >> 8;
            c = Pack(l, l, l, c >> 24);
        }
        if (!SoftMasked(st.softMask, s.x + i, s.y, c)) continue;
        BlendOver(dst + i, c);
    }
}

void DrawSolidSpan(const Span& s) {
    uint32_t c = Load(&s.color);
    if ((c >> 24) == 255) {
        for (int i = 0; i < s.n; ++i) Store(s.dst + i, c);
    } else {
        for (int i = 0; i < s.n; ++i) BlendOver(s.dst + i, c);
    }
}

template <bool Tex, bool Bil, bool Grad, bool Special>
void DrawSpan(const Span& s, const Sampler& smp, const RasterState& st) {
    if constexpr (!Grad) {
        if constexpr (!Tex && !Special) return DrawSolidSpan(s);
        if constexpr (Tex) {
            if (s.dV == 0) {
                if constexpr (Special) return SpecialRowSpan<Bil>(s, smp, st);
                bool white = s.color == Color32(255, 255, 255, 255);
                return white ? DrawRowSpan<Bil, false>(s, smp) : DrawRowSpan<Bil, true>(s, smp);
            }
        }
    }
#if defined(__SSE2__)
    if constexpr (Tex && Bil && !Grad) {
        const MaskGate gate{s.mask, st.maskTest, st.maskRef};
        if (WithShading(s, Special ? &st : nullptr, [&](auto kind, const auto& shade, auto masked) {
                BilinearSpanRun<decltype(kind)::value, decltype(masked)::value>(s, smp, shade, gate);
            }))
            return;
    }
#endif
    int64_t U = s.U, V = s.V;
    int32_t R = s.R, G = s.G, B = s.B, A = s.A;
    const uint32_t uniform = Load(&s.color);
    const bool tinted = Grad || uniform != 0xFFFFFFFFu;
    for (int i = 0; i < s.n; ++i) {
        uint32_t c;
        if constexpr (Grad) {
            c = Pack(uint32_t(R >> 16), uint32_t(G >> 16), uint32_t(B >> 16), uint32_t(A >> 16));
            R += s.dR, G += s.dG, B += s.dB, A += s.dA;
        } else {
            c = uniform;
        }
        uint32_t texAlpha = 255;
        if constexpr (Tex) {
            uint32_t t = Bil ? smp.Bilinear(U, V) : smp.Point(U, V);
            U += s.dU, V += s.dV;
            texAlpha = t >> 24;
            c = tinted ? Modulate(t, c) : t;
        }
        if constexpr (Special) {
            uint8_t& m = s.mask[i];
            if (st.maskTest == MaskTest::AtLeast ? m < st.maskRef
                                                 : (st.maskTest == MaskTest::Below && m >= st.maskRef))
                continue;
            if (st.writeMask && texAlpha > 0) m = st.maskValue;
            if (!st.writeColor) continue;
            if (st.silhouette) {
                const Color32& sc = st.silhouetteColor;
                c = Pack(sc.r, sc.g, sc.b, Div255((c >> 24) * sc.a));
            }
            if (st.gray) {
                uint32_t l = ((c & 255) * 77 + (c >> 8 & 255) * 150 + (c >> 16 & 255) * 29) >> 8;
                c = Pack(l, l, l, c >> 24);
            }
            if (!SoftMasked(st.softMask, s.x + i, s.y, c)) continue;
        }
        BlendOver(s.dst + i, c);
    }
}

using SpanFn = void (*)(const Span&, const Sampler&, const RasterState&);

template <bool Special>
SpanFn PickSpan(bool tex, bool bil, bool grad) {
    if (!tex) return grad ? DrawSpan<false, false, true, Special> : DrawSpan<false, false, false, Special>;
    if (bil) return grad ? DrawSpan<true, true, true, Special> : DrawSpan<true, true, false, Special>;
    return grad ? DrawSpan<true, false, true, Special> : DrawSpan<true, false, false, Special>;
}

// Moves a span on by k pixels.
void Advance(Span& s, int k) {
    s.dst += k, s.mask += k, s.x += k, s.n -= k;
    s.U += s.dU * k, s.V += s.dV * k;
    s.R += s.dR * k, s.G += s.dG * k, s.B += s.dB * k, s.A += s.dA * k;
}

// The span functions of a triangle: `fn` for its state, and under a soft mask `whole` for the
// pixels the mask keeps whole, drawn with `plain` (the state without the mask) on the fast paths.
struct RowDraw {
    SpanFn fn = nullptr, whole = nullptr;
    RasterState plain;
    bool fadeAfter = false;  // the plain way writes colour only, so a piece off the core may fade after
};

RowDraw PickRow(const RasterState& st, bool special, bool tex, bool bil, bool grad) {
    RowDraw r;
    r.fn = special ? PickSpan<true>(tex, bil, grad) : PickSpan<false>(tex, bil, grad);
    if (st.softMask) {
        r.plain = st;
        r.plain.softMask = nullptr;
        const bool plainSpecial =
            st.maskTest != MaskTest::None || st.writeMask || !st.writeColor || st.gray || st.silhouette;
        r.whole = plainSpecial ? PickSpan<true>(tex, bil, grad) : PickSpan<false>(tex, bil, grad);
        r.fadeAfter = !plainSpecial;
    }
    return r;
}

// A piece of row off the core: drawn the plain way, then pulled back towards what lay there by the
// mask's share at each pixel. Blending over is linear in the source's alpha, so this is the masked
// blend, with the plain way's speed for the sampling and tinting.
void DrawFaded(const Span& s, const Sampler& smp, const RowDraw& row, const SoftMaskArea& soft) {
    thread_local std::vector<uint8_t> share;
    thread_local std::vector<Color32> before;
    share.resize(size_t(s.n));
    soft.RowShares(s.y, s.x, s.n, share.data());
    bool any = false, whole = true;
    for (const uint8_t f : share) {
        any |= f != 0;
        whole &= f == 255;
    }
    if (!any) return;
    if (whole) return row.whole(s, smp, row.plain);
    before.assign(s.dst, s.dst + s.n);
    row.whole(s, smp, row.plain);
    for (int i = 0; i < s.n; ++i) {
        const uint32_t f = share[size_t(i)];
        if (f == 255) continue;
        Store(s.dst + i, Lerp32(Load(&before[size_t(i)]), Load(s.dst + i), f + (f >> 7)));
    }
}

void DrawOffCore(const Span& s, const Sampler& smp, const RasterState& st, const RowDraw& row) {
    if (row.fadeAfter)
        DrawFaded(s, smp, row, *st.softMask);
    else
        row.fn(s, smp, st);
}

// One row: under a soft mask, the pixels on its opaque core go the plain way and only the ones
// around it are shaded pixel by pixel.
void DrawRow(const Span& s, const Sampler& smp, const RasterState& st, const RowDraw& row) {
    int a = 0, b = 0;
    if (!st.softMask) return row.fn(s, smp, st);
    if (!st.softMask->OpaqueRange(s.y, s.x, s.x + s.n, a, b)) return DrawOffCore(s, smp, st, row);
    if (a > s.x) {
        Span left = s;
        left.n = a - s.x;
        DrawOffCore(left, smp, st, row);
    }
    Span mid = s;
    Advance(mid, a - s.x);
    mid.n = b - a;
    row.whole(mid, smp, row.plain);
    if (b < s.x + s.n) {
        Span right = s;
        Advance(right, b - s.x);
        DrawOffCore(right, smp, st, row);
    }
}

struct Plane {
    double dx = 0, dy = 0, base = 0;  // value = base + dx * x + dy * y
    double At(double x, double y) const { return base + dx * x + dy * y; }
};

Plane MakePlane(const double* x, const double* y, double q0, double q1, double q2, double invArea) {
    Plane p;
    p.dx = ((q1 - q0) * (y[2] - y[0]) - (q2 - q0) * (y[1] - y[0])) * invArea;
    p.dy = ((q2 - q0) * (x[1] - x[0]) - (q1 - q0) * (x[2] - x[0])) * invArea;
    p.base = q0 - p.dx * x[0] - p.dy * y[0];
    return p;
}

struct Edge {
    int64_t A, B, C, bias;
};

// A triangle in fixed point, wound counter-clockwise, with the pixel box it may cover.
struct SnappedTriangle {
    int64_t px[3], py[3];
    double dxs[3], dys[3];  // the same in pixels
    const RasterVertex* v[3];
    int64_t area = 0;
    int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // inclusive pixel box inside the clip
};

enum class Snap { Bad, Nothing, Draw };

// Offsets, checks and snaps the corners; Nothing for a triangle off the clip or of no area.
Snap SnapTriangle(const RasterVertex* tri[3], float ox, float oy, const IntRect& c, SnappedTriangle& t) {
    float fx[3], fy[3];
    for (int i = 0; i < 3; ++i) {
        fx[i] = tri[i]->x + ox;
        fy[i] = tri[i]->y + oy;
        if (!std::isfinite(fx[i]) || !std::isfinite(fy[i]) || std::fabs(fx[i]) > kMaxCoord ||
            std::fabs(fy[i]) > kMaxCoord)
            return Snap::Bad;
    }
    // Most triangles of a banded frame miss the band: drop those before any setup.
    if (c.empty() || std::max({fy[0], fy[1], fy[2]}) < float(c.y0) - 1 ||
        std::min({fy[0], fy[1], fy[2]}) > float(c.y1) + 1 ||
        std::max({fx[0], fx[1], fx[2]}) < float(c.x0) - 1 ||
        std::min({fx[0], fx[1], fx[2]}) > float(c.x1) + 1)
        return Snap::Nothing;
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = Round(double(fx[i]) * kSubpixel);
        Y[i] = Round(double(fy[i]) * kSubpixel);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return Snap::Nothing;
    int i1 = 1, i2 = 2;
    if (area < 0) {  // either winding draws; work counter-clockwise
        std::swap(i1, i2);
        area = -area;
    }
    t.area = area;
    const int order[3] = {0, i1, i2};
    for (int k = 0; k < 3; ++k) {
        t.px[k] = X[order[k]];
        t.py[k] = Y[order[k]];
        t.dxs[k] = double(t.px[k]) / kSubpixel;
        t.dys[k] = double(t.py[k]) / kSubpixel;
        t.v[k] = tri[order[k]];
    }
    // Pixels whose centres (x * 256 + 128) can fall inside the bounding box.
    int64_t minX = std::min({t.px[0], t.px[1], t.px[2]}), maxX = std::max({t.px[0], t.px[1], t.px[2]});
    int64_t minY = std::min({t.py[0], t.py[1], t.py[2]}), maxY = std::max({t.py[0], t.py[1], t.py[2]});
    t.x0 = std::max<int64_t>(c.x0, CeilDiv(minX - 128, kSubpixel));
    t.x1 = std::min<int64_t>(c.x1 - 1, FloorDiv(maxX - 128, kSubpixel));
    t.y0 = std::max<int64_t>(c.y0, CeilDiv(minY - 128, kSubpixel));
    t.y1 = std::min<int64_t>(c.y1 - 1, FloorDiv(maxY - 128, kSubpixel));
    return t.x0 > t.x1 || t.y0 > t.y1 ? Snap::Nothing : Snap::Draw;
}

void MakeEdges(const SnappedTriangle& t, Edge (&e)[3]) {
    for (int k = 0; k < 3; ++k) {
        int a = k, b = (k + 1) % 3;
        e[k].A = -(t.py[b] - t.py[a]);
        e[k].B = t.px[b] - t.px[a];
        e[k].C = -(e[k].A * t.px[a] + e[k].B * t.py[a]);
        // Exactly one of two triangles sharing this edge owns the pixels centred on it.
        e[k].bias = (e[k].A > 0 || (e[k].A == 0 && e[k].B < 0)) ? 1 : 0;
    }
}

// What varies across the triangle: texture coordinates and, when the corners differ, colour.
struct Interpolants {
    bool tex = false, grad = false;
    Plane pu, pv, pr, pg, pb, pa;
};

Interpolants MakeInterpolants(const SnappedTriangle& t, const Sampler& smp) {
    Interpolants in;
    const RasterVertex* const* v = t.v;
    double invArea = double(kSubpixel) * double(kSubpixel) / double(t.area);
    in.tex = smp.px != nullptr;
    in.grad = !(v[0]->color == v[1]->color && v[0]->color == v[2]->color);
    if (in.tex) {
        in.pu = MakePlane(t.dxs, t.dys, v[0]->u * smp.w, v[1]->u * smp.w, v[2]->u * smp.w, invArea);
        in.pv = MakePlane(t.dxs, t.dys, v[0]->v * smp.h, v[1]->v * smp.h, v[2]->v * smp.h, invArea);
    }
    if (in.grad) {
        in.pr = MakePlane(t.dxs, t.dys, v[0]->color.r, v[1]->color.r, v[2]->color.r, invArea);
        in.pg = MakePlane(t.dxs, t.dys, v[0]->color.g, v[1]->color.g, v[2]->color.g, invArea);
        in.pb = MakePlane(t.dxs, t.dys, v[0]->color.b, v[1]->color.b, v[2]->color.b, invArea);
        in.pa = MakePlane(t.dxs, t.dys, v[0]->color.a, v[1]->color.a, v[2]->color.a, invArea);
    }
    return in;
}

// The columns [lo, hi] of row yy inside all three edges; false when none is.
bool RowExtent(const Edge (&e)[3], int64_t yy, int64_t x0, int64_t x1, int64_t& lo, int64_t& hi) {
    int64_t Py = yy * kSubpixel + 128;
    lo = x0, hi = x1;
    for (auto& ed : e) {
        // Inside when 256*A*x + K >= 0 for pixel column x. A floating-point guess at the
        // boundary, then exact integer steps, spares a 64-bit division per edge and row.
        int64_t D = ed.A * kSubpixel;
        int64_t K = ed.A * 128 + ed.B * Py + ed.C + ed.bias - 1;
        if (D == 0) {
            if (K < 0) return false;
            continue;
        }
        double guess = std::clamp(-double(K) / double(D), double(x0) - 1.0, double(x1) + 1.0);
        int64_t x = int64_t(guess);  // truncation is close enough: the steps below settle it
        auto in = [&](int64_t c) { return D * c + K >= 0; };
        if (D > 0) {  // the first column inside (past x1: none)
            while (x <= x1 && !in(x)) ++x;
            while (x > x0 && in(x - 1)) --x;
            lo = std::max(lo, x);
        } else {  // the last column inside (before x0: none)
            while (x >= x0 && !in(x)) --x;
            while (x < x1 && in(x + 1)) ++x;
            hi = std::min(hi, x);
        }
    }
    return lo <= hi;
}

// Sets the span's starting texture coordinates and colours at its first pixel centre.
void StartSpan(Span& s, const Interpolants& in, double cx, double cy) {
    auto fix = [](double q) { return int32_t(std::lround(std::clamp(q, 0.0, 255.0) * 65536.0)); };
    auto step = [](double d) { return int32_t(std::lround(d * 65536.0)); };
    if (in.tex) {
        // 16.16 with texel centres at whole numbers: the half-texel shift bilinear wants.
        s.U = Round(in.pu.At(cx, cy) * 65536.0) - 32768;
        s.V = Round(in.pv.At(cx, cy) * 65536.0) - 32768;
    }
    if (in.grad) {
        // Step from a start clamped to the span's colour range so rounding never wraps a channel.
        s.R = fix(in.pr.At(cx, cy)), s.G = fix(in.pg.At(cx, cy)), s.B = fix(in.pb.At(cx, cy)),
        s.A = fix(in.pa.At(cx, cy));
        int32_t n1 = s.n - 1;
        auto clampStep = [n1](int32_t start, int32_t d) {
            int64_t end = int64_t(start) + int64_t(d) * n1;
            if (end < 0) return n1 > 0 ? int32_t(-int64_t(start) / n1) : 0;
            if (end > (255 << 16)) return n1 > 0 ? int32_t(((255 << 16) - int64_t(start)) / n1) : 0;
            return d;
        };
        s.dR = clampStep(s.R, step(in.pr.dx)), s.dG = clampStep(s.G, step(in.pg.dx));
        s.dB = clampStep(s.B, step(in.pb.dx)), s.dA = clampStep(s.A, step(in.pa.dx));
    }
}

bool DrawTriangle(OffscreenTarget& target, const RasterState& st, const Sampler& smp, bool special,
                  const RasterVertex* tri[3], float ox, float oy) {
    SnappedTriangle t;
    Snap snap = SnapTriangle(tri, ox, oy, st.clip, t);
    if (snap != Snap::Draw) return snap != Snap::Bad;
    Edge e[3];
    MakeEdges(t, e);
    Interpolants in = MakeInterpolants(t, smp);
    const RowDraw row = PickRow(st, special, in.tex, st.bilinear, in.grad);

    Span s{};
    s.color = t.v[0]->color;
    if (in.tex) {
        s.dU = Round(in.pu.dx * 65536.0);
        s.dV = Round(in.pv.dx * 65536.0);
    }
    const int width = target.width();
    Color32* pixels = target.pixels().data();
    uint8_t* mask = target.maskLevels().data();
    for (int64_t yy = t.y0; yy <= t.y1; ++yy) {
        int64_t lo = 0, hi = 0;
        if (!RowExtent(e, yy, t.x0, t.x1, lo, hi)) continue;
        s.n = int(hi - lo + 1);
        size_t offset = size_t(yy) * width + size_t(lo);
        s.dst = pixels + offset;
        s.mask = mask + offset;
        s.x = int(lo), s.y = int(yy);
        StartSpan(s, in, double(lo) + 0.5, double(yy) + 0.5);
        DrawRow(s, smp, st, row);
    }
    return true;
}

// Two triangles that make an unrotated rectangle with one colour and texture coordinates along its
// sides (u by x, v by y): by far the most common shape (every image, glyph and panel), drawn as
// one span per row with no edge tests. It covers exactly the pixels the two triangles would: left
// and top edges inclusive, right and bottom exclusive. False when the pair is not such a rectangle.
bool DrawRect(OffscreenTarget& target, const RasterState& st, const Sampler& smp, bool special,
              const RasterVertex* const (&t0)[3], const RasterVertex* const (&t1)[3], float ox, float oy) {
    const RasterVertex* corner[4];
    int n = 0;
    for (const RasterVertex* v : {t0[0], t0[1], t0[2], t1[0], t1[1], t1[2]}) {
        bool seen = false;
        for (int k = 0; k < n; ++k) seen |= corner[k] == v;
        if (!seen) {
            if (n == 4) return false;
            corner[n++] = v;
        }
    }
    if (n != 4) return false;
    const RasterVertex* c0 = corner[0];
    float xa = c0->x, ya = c0->y, xb = xa, yb = ya;
    for (auto* c : corner) {
        if (!(c->color == c0->color)) return false;
        if (c->x != xa) xb = c->x;
        if (c->y != ya) yb = c->y;
    }
    if (xa == xb || ya == yb) return false;
    // Each corner of the rectangle exactly once, u shared along x, v along y.
    const RasterVertex* grid[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    for (auto* c : corner) {
        int i = c->x == xa ? 0 : (c->x == xb ? 1 : -1), j = c->y == ya ? 0 : (c->y == yb ? 1 : -1);
        if (i < 0 || j < 0 || grid[i][j]) return false;
        grid[i][j] = c;
    }
    if (grid[0][0]->u != grid[0][1]->u || grid[1][0]->u != grid[1][1]->u || grid[0][0]->v != grid[1][0]->v ||
        grid[0][1]->v != grid[1][1]->v)
        return false;
    // The shared edge must be a diagonal: each triangle then holds three different corners.
    int shared = 0;
    for (auto* a : t0)
        for (auto* b : t1) shared += a == b;
    bool diagonal = false;
    for (auto* a : t0)
        for (auto* b : t0)
            if (a != b && a->x != b->x && a->y != b->y) {
                bool aShared = false, bShared = false;
                for (auto* c : t1) aShared |= c == a, bShared |= c == b;
                diagonal |= aShared && bShared;
            }
    if (shared != 2 || !diagonal) return false;

    float fx[2] = {std::min(xa, xb) + ox, std::max(xa, xb) + ox},
          fy[2] = {std::min(ya, yb) + oy, std::max(ya, yb) + oy};
    for (float f : {fx[0], fx[1], fy[0], fy[1]})
        if (!std::isfinite(f) || std::fabs(f) > kMaxCoord)
            return false;  // the triangle path skips and counts it
    int left = xa < xb ? 0 : 1, bottom = ya < yb ? 0 : 1;
    const RasterVertex* lb = grid[left][bottom];
    const RasterVertex* rt = grid[1 - left][1 - bottom];

    int64_t X0 = Round(double(fx[0]) * kSubpixel), X1 = Round(double(fx[1]) * kSubpixel);
    int64_t Y0 = Round(double(fy[0]) * kSubpixel), Y1 = Round(double(fy[1]) * kSubpixel);
    if (X0 == X1 || Y0 == Y1) return true;
    int64_t px0 = std::max<int64_t>(st.clip.x0, CeilDiv(X0 - 128, kSubpixel));
    int64_t px1 = std::min<int64_t>(st.clip.x1 - 1, FloorDiv(X1 - 129, kSubpixel));
    int64_t py0 = std::max<int64_t>(st.clip.y0, CeilDiv(Y0 + 1 - 128, kSubpixel));
    int64_t py1 = std::min<int64_t>(st.clip.y1 - 1, FloorDiv(Y1 - 128, kSubpixel));
    if (px0 > px1 || py0 > py1) return true;

    bool tex = smp.px != nullptr;
    const RowDraw row = PickRow(st, special, tex, st.bilinear, false);
    Span s{};
    s.color = c0->color;
    s.n = int(px1 - px0 + 1);
    double sx0 = double(X0) / kSubpixel, sx1 = double(X1) / kSubpixel;
    double sy0 = double(Y0) / kSubpixel, sy1 = double(Y1) / kSubpixel;
    double dudx = 0, dvdy = 0;
    if (tex) {
        dudx = (double(rt->u) - lb->u) * smp.w / (sx1 - sx0);
        dvdy = (double(rt->v) - lb->v) * smp.h / (sy1 - sy0);
        s.dU = Round(dudx * 65536.0);
        s.U = Round((lb->u * smp.w + dudx * (double(px0) + 0.5 - sx0)) * 65536.0) - 32768;
    }
    const int width = target.width();
    for (int64_t yy = py0; yy <= py1; ++yy) {
        size_t offset = size_t(yy) * width + size_t(px0);
        s.dst = target.pixels().data() + offset;
        s.mask = target.maskLevels().data() + offset;
        s.x = int(px0), s.y = int(yy);
        if (tex) s.V = Round((lb->v * smp.h + dvdy * (double(yy) + 0.5 - sy0)) * 65536.0) - 32768;
        DrawRow(s, smp, st, row);
    }
    return true;
}

}  // namespace

void RasterTriangles(OffscreenTarget& target, const RasterState& state, const RasterVertex* verts,
                     size_t vertCount, const uint32_t* indices, size_t indexCount, float dx, float dy,
                     RasterStats* stats) {
    if (target.width() <= 0 || target.height() <= 0) return;
    RasterState st = state;
    st.clip = st.clip.Intersect({0, 0, target.width(), target.height()});
    Sampler smp;
    const Texture2D* tex = st.texture;
    if (tex && tex->width() > 0 && tex->height() > 0 &&
        tex->pixels().size() == size_t(tex->width()) * tex->height()) {
        smp.px = tex->pixels().data();
        smp.w = tex->width();
        smp.h = tex->height();
        smp.repeat = tex->wrapMode() == WrapMode::Repeat;
    }
    bool special = st.maskTest != MaskTest::None || st.writeMask || !st.writeColor || st.gray ||
                   st.silhouette || st.softMask;
    auto valid = [&](size_t i) {
        return indices[i] < vertCount && indices[i + 1] < vertCount && indices[i + 2] < vertCount;
    };
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        if (!valid(i)) {
            if (stats) ++stats->skipped;
            continue;
        }
        const RasterVertex* tri[3] = {&verts[indices[i]], &verts[indices[i + 1]], &verts[indices[i + 2]]};
        if (i + 5 < indexCount && valid(i + 3)) {
            const RasterVertex* next[3] = {&verts[indices[i + 3]], &verts[indices[i + 4]],
                                           &verts[indices[i + 5]]};
            if (DrawRect(target, st, smp, special, tri, next, dx, dy)) {
                if (stats) stats->triangles += 2;
                i += 3;
                continue;
            }
        }
        bool ok = DrawTriangle(target, st, smp, special, tri, dx, dy);
        if (stats) ++(ok ? stats->triangles : stats->skipped);
    }
}

}  // namespace Engine
