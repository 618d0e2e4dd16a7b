#pragma once
// The bilinear texture fetch loops, two pixels a step: unrotated rows with clamped or wrapped ends
// and spans in any direction.
#include <type_traits>

#include "engine/render/RasterLanes.h"
#include "engine/render/RasterWide.h"

namespace Engine::Raster {

// The pixels [lo, hi) of a span stepping U by dU whose texel pairs (x, x + 1) all lie inside a row
// of w texels; only the pixels outside that range need clamping.
inline void InteriorRange(int64_t U, int64_t dU, int n, int w, int pairWidth, int& lo, int& hi) {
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

#if defined(__SSE2__)
// The colour of a silhouette shade, for the four-pixel loops; null for the plain one.
inline const uint32_t* SilhouetteOf(const PlainShade&) {
    return nullptr;
}
inline const uint32_t* SilhouetteOf(const SilhouetteShade& s) {
    return &s.color;
}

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
                         const Color32* r1, uint32_t fy, uint32_t tintColor, bool opaqueTint,
                         const Shade& shade, MaskGate gate) {
    const __m128i wTop = _mm_set1_epi16(short(256 - fy)), wBottom = _mm_set1_epi16(short(fy));
    const __m128i tint = TintOf<K>(tintColor);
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
    if constexpr (!Masked) {
        if (HasWideLanes()) {
            i = WideBilinearInterior(K, dst, from, to, U, dU, r0, r1, fy, tintColor, keepsOpaque,
                                     SilhouetteOf(shade));
            U += int64_t(i - from) * dU;
        }
    }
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
    BilinearInteriorRun<K, Masked>(dst, lo, hi, U + dU * lo, dU, r0, r1, fy, tint, (tint >> 24) == 255, shade,
                                   gate);
    BilinearEdgeRun<K, Masked>(dst, hi, n, U + dU * hi, dU, r0, r1, wTop, wBottom, t, w, smp, shade, gate);
}

// A bilinear span in any direction (turned images), two pixels a step: the same texel arithmetic
// as Sampler::Bilinear, with the rows looked up directly away from the texture's edges.
template <TintKind K, bool Masked, class Shade>
void BilinearSpanRun(const Span& s, const Sampler& smp, const Shade& shade, MaskGate gate) {
    const uint32_t tint = Load(&s.color);
    bool keepsOpaque = (tint >> 24) == 255;
    if constexpr (!Shade::kKeepsOpaque) keepsOpaque = keepsOpaque && shade.keepsOpaque;
    if constexpr (!Masked) {
        if (HasWideLanes()) {  // the whole span four pixels a step
            WideBilinearTurned(K, s.dst, s.n, s.U, s.V, s.dU, s.dV, smp, tint, keepsOpaque,
                               SilhouetteOf(shade));
            return;
        }
    }
    const __m128i z = _mm_setzero_si128(), ones = _mm_set1_epi8(-1), k256 = _mm_set1_epi16(256);
    const __m128i t = TintOf<K>(tint);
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

}  // namespace Engine::Raster
