#include "engine/render/RasterWide.h"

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

inline long long RowWeight(int64_t V, bool bottom) {
    const uint64_t fy = uint64_t(V >> 8) & 255u;
    return (long long)((bottom ? fy : 256 - fy) * 0x0001000100010001ull);
}

template <TintKind K, bool Silhouette>
DRELK_WIDE int Turned(Color32* dst, int n, int64_t U, int64_t V, int64_t dU, int64_t dV, const Sampler& smp,
                      uint32_t tint, bool keepsOpaque, uint32_t silhouette) {
    const __m256i z = _mm256_setzero_si256(), ones = _mm256_set1_epi8(-1);
    const Finish f(K, tint, silhouette);
    int i = 0;
    for (; i + 3 < n; i += 4, U += 4 * dU, V += 4 * dV) {
        int64_t u[4], v[4];
        long long t[4], b[4];
        for (int k = 0; k < 4; ++k) {
            u[k] = U + k * dU, v[k] = V + k * dV;
            SamplePairs(smp, u[k], v[k], t[k], b[k]);
        }
        const __m256i top = _mm256_set_epi64x(t[3], t[2], t[1], t[0]);
        const __m256i bottom = _mm256_set_epi64x(b[3], b[2], b[1], b[0]);
        if (AlphasAreWide(_mm256_or_si256(top, bottom), z)) continue;
        const bool opaque = keepsOpaque && AlphasAreWide(_mm256_and_si256(top, bottom), ones);
        // Each sample has its own row fraction: pixels 0 and 2 unpack low, 1 and 3 high.
        const __m256i wTopLo = _mm256_set_epi64x(RowWeight(v[2], false), RowWeight(v[2], false),
                                                 RowWeight(v[0], false), RowWeight(v[0], false));
        const __m256i wBottomLo = _mm256_set_epi64x(RowWeight(v[2], true), RowWeight(v[2], true),
                                                    RowWeight(v[0], true), RowWeight(v[0], true));
        const __m256i wTopHi = _mm256_set_epi64x(RowWeight(v[3], false), RowWeight(v[3], false),
                                                 RowWeight(v[1], false), RowWeight(v[1], false));
        const __m256i wBottomHi = _mm256_set_epi64x(RowWeight(v[3], true), RowWeight(v[3], true),
                                                    RowWeight(v[1], true), RowWeight(v[1], true));
        const __m256i fx = _mm256_set_epi64x(Fraction(u[3]), Fraction(u[2]), Fraction(u[1]), Fraction(u[0]));
        Put<K, Silhouette>(dst + i, Mix(top, bottom, wTopLo, wBottomLo, wTopHi, wBottomHi, fx), opaque, f);
    }
    return i;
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

int WideBilinearTurned(TintKind kind, Color32* dst, int n, int64_t U, int64_t V, int64_t dU, int64_t dV,
                       const Sampler& smp, uint32_t tint, bool keepsOpaque, const uint32_t* silhouette) {
    return WithKind(kind, silhouette != nullptr, [&](auto k, auto sil) {
        return Turned<decltype(k)::value, decltype(sil)::value>(dst, n, U, V, dU, dV, smp, tint, keepsOpaque,
                                                                silhouette ? *silhouette : 0);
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
int WideBilinearTurned(TintKind, Color32*, int, int64_t, int64_t, int64_t, int64_t, const Sampler&, uint32_t,
                       bool, const uint32_t*) {
    return 0;
}
#endif

}  // namespace Engine::Raster
