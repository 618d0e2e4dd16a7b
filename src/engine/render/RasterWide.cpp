#include "engine/render/RasterWide.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <type_traits>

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

// The tint and, for a silhouette, its colour (the sampled alpha scaled by the colour's), then the
// pixels over the frame: the last steps every loop here shares.
struct Finish {
    __m256i tint, silRgb, silAlpha;
    WIDE Finish(TintKind k, uint32_t t, uint32_t silhouette) {
        tint = _mm256_cvtepu8_epi16(_mm_set1_epi32(int(t)));
        if (k == TintKind::Shift) tint = _mm256_add_epi16(tint, _mm256_srli_epi16(tint, 7));
        silRgb = _mm256_cvtepu8_epi16(_mm_set1_epi32(int(silhouette & 0x00FFFFFFu)));
        silAlpha = _mm256_cvtepu8_epi16(_mm_set1_epi32(int(silhouette & 0xFF000000u)));
    }
};

template <TintKind K, bool Silhouette>
WIDE inline void Put(Color32* dst, __m256i c, bool opaque, const Finish& f) {
    if constexpr (K == TintKind::Shift) c = _mm256_srli_epi16(_mm256_mullo_epi16(c, f.tint), 8);
    if constexpr (K == TintKind::Div255) c = Div255Wide(_mm256_mullo_epi16(c, f.tint));
    if constexpr (Silhouette) c = _mm256_or_si256(f.silRgb, Div255Wide(_mm256_mullo_epi16(c, f.silAlpha)));
    __m128i* out = reinterpret_cast<__m128i*>(dst);
    if (!opaque) c = BlendWide(c, _mm256_cvtepu8_epi16(_mm_loadu_si128(out)));
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(c, _mm256_setzero_si256()), 0x08);
    _mm_storeu_si128(out, _mm256_castsi256_si128(packed));
}

// The bilinear mix of four samples, sample k's texel pairs in 64-bit lane k of top and bottom:
// down the rows by the row weights (lo: samples 0 and 2, as the bytes unpack; hi: 1 and 3), then
// along x by each sample's fraction.
WIDE inline __m256i Mix(__m256i top, __m256i bottom, __m256i wTopLo, __m256i wBottomLo, __m256i wTopHi,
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

template <TintKind K, bool Silhouette>
WIDE int Interior(Color32* dst, int from, int to, int64_t U, int64_t dU, const Color32* r0, const Color32* r1,
                  uint32_t fy, uint32_t tint, bool keepsOpaque, uint32_t silhouette) {
    const __m256i z = _mm256_setzero_si256(), ones = _mm256_set1_epi8(-1);
    const __m256i wTop = _mm256_set1_epi16(short(256 - fy)), wBottom = _mm256_set1_epi16(short(fy));
    const Finish f(K, tint, silhouette);
    int i = from;
    for (; i + 3 < to; i += 4, U += 4 * dU) {
        const int64_t U1 = U + dU, U2 = U1 + dU, U3 = U2 + dU;
        const int x0 = int(U >> 16), x1 = int(U1 >> 16), x2 = int(U2 >> 16), x3 = int(U3 >> 16);
        const __m256i top = _mm256_set_epi64x(Pair(r0 + x3), Pair(r0 + x2), Pair(r0 + x1), Pair(r0 + x0));
        const __m256i bottom = _mm256_set_epi64x(Pair(r1 + x3), Pair(r1 + x2), Pair(r1 + x1), Pair(r1 + x0));
        if (AlphasAreWide(_mm256_or_si256(top, bottom), z)) continue;
        const bool opaque = keepsOpaque && AlphasAreWide(_mm256_and_si256(top, bottom), ones);
        const __m256i fx = _mm256_set_epi64x(Fraction(U3), Fraction(U2), Fraction(U1), Fraction(U));
        Put<K, Silhouette>(dst + i, Mix(top, bottom, wTop, wBottom, wTop, wBottom, fx), opaque, f);
    }
    return i;
}

// A sample's texel pairs on rows y and y + 1 as raw bytes, clamped or wrapped at the texture's
// edges the way the two-pixel span loop does.
inline void SamplePairs(const Sampler& smp, int64_t U, int64_t V, long long& top, long long& bottom) {
    const int x0 = int(U >> 16), y0 = int(V >> 16), w = smp.w, h = smp.h;
    if (unsigned(x0) < unsigned(w - 1) && unsigned(y0) < unsigned(h - 1)) {
        const Color32* p = smp.px + size_t(y0) * w + x0;
        top = Pair(p), bottom = Pair(p + w);
        return;
    }
    const int xa = smp.Wrap(x0, w), xb = smp.Wrap(x0 + 1, w);
    const Color32* a = smp.px + size_t(smp.Wrap(y0, h)) * w;
    const Color32* b = smp.px + size_t(smp.Wrap(y0 + 1, h)) * w;
    top = (long long)(uint64_t(Load(a + xa)) | uint64_t(Load(a + xb)) << 32);
    bottom = (long long)(uint64_t(Load(b + xa)) | uint64_t(Load(b + xb)) << 32);
}

// Bits 8..15 of each 64-bit lane (a sample's 8-bit fraction) in all four 16-bit lanes of it.
WIDE inline __m256i SpreadFractions(__m256i q) {
    const __m256i pick =
        _mm256_setr_epi8(1, -128, 1, -128, 1, -128, 1, -128, 9, -128, 9, -128, 9, -128, 9, -128, 1, -128, 1,
                         -128, 1, -128, 1, -128, 9, -128, 9, -128, 9, -128, 9, -128);
    return _mm256_shuffle_epi8(q, pick);
}

// A texture as the turned loops read it, held in locals: stores into the frame could otherwise make
// the compiler read the sampler again for every four pixels.
struct TurnedTexture {
    const Sampler& smp;
    const Color32* px;
    int w;
    __m256i lastX, lastY, width;  // the last texel pair's first column and row; the row length
    WIDE explicit TurnedTexture(const Sampler& s)
        : smp(s),
          px(s.px),
          w(s.w),
          lastX(_mm256_set1_epi64x(s.w - 2)),
          lastY(_mm256_set1_epi64x(s.h - 2)),
          width(_mm256_set1_epi64x(s.w)) {}
};

// The texel pairs of four samples (coordinates U, V in the 64-bit lanes), sample k in 64-bit lane k
// of top and bottom.
WIDE inline void FetchFour(const TurnedTexture& tx, __m256i U, __m256i V, __m256i& top, __m256i& bottom) {
    const int w = tx.w;
    // Shifted logically, a negative coordinate comes out far past the texture: on the edge path.
    const __m256i x = _mm256_srli_epi64(U, 16), y = _mm256_srli_epi64(V, 16);
    const __m256i off = _mm256_or_si256(_mm256_cmpgt_epi64(x, tx.lastX), _mm256_cmpgt_epi64(y, tx.lastY));
    if (_mm256_testz_si256(off, off)) {
        // Away from the texture's edges (almost every sample): the pairs SamplePairs reads there.
        const __m256i at = _mm256_add_epi64(_mm256_mul_epu32(y, tx.width), x);
        const __m128i lo = _mm256_castsi256_si128(at), hi = _mm256_extracti128_si256(at, 1);
        const Color32* p0 = tx.px + _mm_cvtsi128_si64(lo);
        const Color32* p1 = tx.px + _mm_extract_epi64(lo, 1);
        const Color32* p2 = tx.px + _mm_cvtsi128_si64(hi);
        const Color32* p3 = tx.px + _mm_extract_epi64(hi, 1);
        auto pairs = [](const Color32* a, const Color32* b) {
            return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
        };
        top = _mm256_inserti128_si256(_mm256_castsi128_si256(pairs(p0, p1)), pairs(p2, p3), 1);
        bottom =
            _mm256_inserti128_si256(_mm256_castsi128_si256(pairs(p0 + w, p1 + w)), pairs(p2 + w, p3 + w), 1);
        return;
    }
    alignas(32) int64_t u[4], v[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(u), U);
    _mm256_store_si256(reinterpret_cast<__m256i*>(v), V);
    long long t[4], b[4];
    for (int k = 0; k < 4; ++k) SamplePairs(tx.smp, u[k], v[k], t[k], b[k]);
    top = _mm256_set_epi64x(t[3], t[2], t[1], t[0]);
    bottom = _mm256_set_epi64x(b[3], b[2], b[1], b[0]);
}

// Four pixels of a turned span from their samples' coordinates.
template <TintKind K, bool Silhouette>
WIDE inline void TurnedFour(Color32* dst, const TurnedTexture& tx, __m256i U, __m256i V, bool keepsOpaque,
                            const Finish& f) {
    const __m256i z = _mm256_setzero_si256(), ones = _mm256_set1_epi8(-1);
    __m256i top, bottom;
    FetchFour(tx, U, V, top, bottom);
    if (AlphasAreWide(_mm256_or_si256(top, bottom), z)) return;
    const bool opaque = keepsOpaque && AlphasAreWide(_mm256_and_si256(top, bottom), ones);
    const __m256i wBottom = SpreadFractions(V);
    const __m256i wTop = _mm256_sub_epi16(_mm256_set1_epi16(256), wBottom);
    // Each sample has its own row fraction: pixels 0 and 2 unpack low, 1 and 3 high.
    Put<K, Silhouette>(dst,
                       Mix(top, bottom, _mm256_permute4x64_epi64(wTop, 0xA0),
                           _mm256_permute4x64_epi64(wBottom, 0xA0), _mm256_permute4x64_epi64(wTop, 0xF5),
                           _mm256_permute4x64_epi64(wBottom, 0xF5), SpreadFractions(U)),
                       opaque, f);
}

// The coordinates of four samples from `at` on, stepping by d; lanes past `last` repeat that one.
WIDE inline __m256i FourSteps(int64_t at, int64_t d, int64_t last = 3) {
    auto lane = [&](int64_t k) { return at + std::min(k, last) * d; };
    return _mm256_set_epi64x(lane(3), lane(2), lane(1), lane(0));
}

template <TintKind K, bool Silhouette>
WIDE void Turned(Color32* dst, int n, int64_t U, int64_t V, int64_t dU, int64_t dV, const Sampler& smp,
                 uint32_t tint, bool keepsOpaque, uint32_t silhouette) {
    const Finish f(K, tint, silhouette);
    const TurnedTexture tx(smp);
    __m256i u = FourSteps(U, dU), v = FourSteps(V, dV);
    const __m256i stepU = _mm256_set1_epi64x(4 * dU), stepV = _mm256_set1_epi64x(4 * dV);
    int i = 0;
    for (; i + 3 < n; i += 4, u = _mm256_add_epi64(u, stepU), v = _mm256_add_epi64(v, stepV))
        TurnedFour<K, Silhouette>(dst + i, tx, u, v, keepsOpaque, f);
    if (i < n) {
        // The last one to three pixels through a copy, the spare lanes repeating the last sample:
        // every pixel comes out of its own sample alone.
        const int left = n - i;
        const __m128i keep = _mm_cmpgt_epi32(_mm_set1_epi32(left), _mm_setr_epi32(0, 1, 2, 3));
        int* const at = reinterpret_cast<int*>(dst + i);
        Color32 out[4];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_maskload_epi32(at, keep));
        TurnedFour<K, Silhouette>(out, tx, FourSteps(U + i * dU, dU, left - 1),
                                  FourSteps(V + i * dV, dV, left - 1), keepsOpaque, f);
        _mm_maskstore_epi32(at, keep, _mm_loadu_si128(reinterpret_cast<const __m128i*>(out)));
    }
}
#undef WIDE
}  // namespace

bool HasWideLanes() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has && g_WideAllowed.load(std::memory_order_relaxed);
}

// Runs `fn` with the tint kind and whether a silhouette colour is given, as template arguments.
template <class Fn>
int WithKind(TintKind kind, bool silhouette, Fn&& fn) {
    using None = std::integral_constant<TintKind, TintKind::None>;
    using Shift = std::integral_constant<TintKind, TintKind::Shift>;
    using Div = std::integral_constant<TintKind, TintKind::Div255>;
    if (kind == TintKind::None)
        return silhouette ? fn(None{}, std::true_type{}) : fn(None{}, std::false_type{});
    if (kind == TintKind::Shift)
        return silhouette ? fn(Shift{}, std::true_type{}) : fn(Shift{}, std::false_type{});
    return silhouette ? fn(Div{}, std::true_type{}) : fn(Div{}, std::false_type{});
}

int WideBilinearInterior(TintKind kind, Color32* dst, int from, int to, int64_t U, int64_t dU,
                         const Color32* r0, const Color32* r1, uint32_t fy, uint32_t tint, bool keepsOpaque,
                         const uint32_t* silhouette) {
    return WithKind(kind, silhouette != nullptr, [&](auto k, auto sil) {
        return Interior<decltype(k)::value, decltype(sil)::value>(dst, from, to, U, dU, r0, r1, fy, tint,
                                                                  keepsOpaque, silhouette ? *silhouette : 0);
    });
}

void WideBilinearTurned(TintKind kind, Color32* dst, int n, int64_t U, int64_t V, int64_t dU, int64_t dV,
                        const Sampler& smp, uint32_t tint, bool keepsOpaque, const uint32_t* silhouette) {
    WithKind(kind, silhouette != nullptr, [&](auto k, auto sil) {
        Turned<decltype(k)::value, decltype(sil)::value>(dst, n, U, V, dU, dV, smp, tint, keepsOpaque,
                                                         silhouette ? *silhouette : 0);
        return 0;
    });
}
#else
bool HasWideLanes() {
    return false;
}
int WideBilinearInterior(TintKind, Color32*, int from, int, int64_t, int64_t, const Color32*, const Color32*,
                         uint32_t, uint32_t, bool, const uint32_t*) {
    return from;
}
void WideBilinearTurned(TintKind, Color32*, int, int64_t, int64_t, int64_t, int64_t, const Sampler&, uint32_t,
                        bool, const uint32_t*) {}
#endif

}  // namespace Engine::Raster
