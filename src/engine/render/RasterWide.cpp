#include "engine/render/RasterWide.h"

#include <algorithm>
#include <atomic>
#include <type_traits>

#include "engine/render/RasterWideLanes.h"

namespace Engine::Raster {
namespace {
std::atomic<bool> g_WideAllowed{true};
}  // namespace

void AllowWideLanes(bool on) {
    g_WideAllowed.store(on, std::memory_order_relaxed);
}

#if defined(DRELK_WIDE_LANES)
namespace {
using namespace WideLanes;

template <TintKind K, bool Silhouette>
DRELK_WIDE int Interior(Color32* dst, int from, int to, int64_t U, int64_t dU, const Color32* r0,
                        const Color32* r1, uint32_t fy, uint32_t tint, bool keepsOpaque,
                        uint32_t silhouette) {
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

// A texture as the turned loops read it, held in locals: stores into the frame could otherwise make
// the compiler read the sampler again for every four pixels.
struct TurnedTexture {
    const Sampler& smp;
    const Color32* px;
    int w;
    __m256i lastX, lastY, width;  // the last texel pair's first column and row; the row length
    DRELK_WIDE explicit TurnedTexture(const Sampler& s)
        : smp(s),
          px(s.px),
          w(s.w),
          lastX(_mm256_set1_epi64x(s.w - 2)),
          lastY(_mm256_set1_epi64x(s.h - 2)),
          width(_mm256_set1_epi64x(s.w)) {}
};

// The texel pairs of four samples (coordinates U, V in the 64-bit lanes), sample k in 64-bit lane k
// of top and bottom.
DRELK_WIDE inline void FetchFour(const TurnedTexture& tx, __m256i U, __m256i V, __m256i& top,
                                 __m256i& bottom) {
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
DRELK_WIDE inline void TurnedFour(Color32* dst, const TurnedTexture& tx, __m256i U, __m256i V,
                                  bool keepsOpaque, const Finish& f) {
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
DRELK_WIDE inline __m256i FourSteps(int64_t at, int64_t d, int64_t last = 3) {
    auto lane = [&](int64_t k) { return at + std::min(k, last) * d; };
    return _mm256_set_epi64x(lane(3), lane(2), lane(1), lane(0));
}

template <TintKind K, bool Silhouette>
DRELK_WIDE void Turned(Color32* dst, int n, int64_t U, int64_t V, int64_t dU, int64_t dV, const Sampler& smp,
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
