#include "engine/render/RasterRectWide.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/RasterBilinear.h"
#include "engine/render/RasterCover.h"
#include "engine/render/RasterWideLanes.h"

namespace Engine::Raster {

#if defined(DRELK_WIDE_LANES)
namespace {
using namespace WideLanes;

template <TintKind K, bool Silhouette>
struct RectRows {
    const Sampler& smp;
    const Finish f;
    const bool keepsOpaque;

    DRELK_WIDE RectRows(const Sampler& s, uint32_t tint, uint32_t silhouette)
        : smp(s),
          f(K, tint, silhouette),
          keepsOpaque((tint >> 24) == 255 && (!Silhouette || (silhouette >> 24) == 255)) {}

    // Texels x and x + 1 of a row as raw bytes; `Clamped`: near the row's ends, where they clamp.
    template <bool Clamped>
    DRELK_WIDE long long PairOf(const Color32* row, int x) const {
        if constexpr (!Clamped) return Pair(row + x);
        const int w = smp.w, xa = std::clamp(x, 0, w - 1), xb = std::clamp(x + 1, 0, w - 1);
        return (long long)(uint64_t(Load(row + xa)) | uint64_t(Load(row + xb)) << 32);
    }

    // Pixels [from, to) of a row, U at `from`: four at a time, the last one to three through the
    // same lanes with the spare lanes repeating the last sample. `Clamped`: pixels whose texel
    // pairs reach past the texture's ends.
    template <bool Clamped>
    DRELK_WIDE void Run(Color32* dst, int from, int to, int64_t U, int64_t dU, const Color32* r0,
                        const Color32* r1, const __m256i& wTop, const __m256i& wBottom) const {
        const __m256i z = _mm256_setzero_si256(), ones = _mm256_set1_epi8(-1);
        auto step = [&](int i, int64_t u0, int64_t u1, int64_t u2, int64_t u3, int count) DRELK_WIDE {
            const int x0 = int(u0 >> 16), x1 = int(u1 >> 16), x2 = int(u2 >> 16), x3 = int(u3 >> 16);
            const __m256i top = _mm256_set_epi64x(PairOf<Clamped>(r0, x3), PairOf<Clamped>(r0, x2),
                                                  PairOf<Clamped>(r0, x1), PairOf<Clamped>(r0, x0));
            const __m256i bottom = _mm256_set_epi64x(PairOf<Clamped>(r1, x3), PairOf<Clamped>(r1, x2),
                                                     PairOf<Clamped>(r1, x1), PairOf<Clamped>(r1, x0));
            if (AlphasAreWide(_mm256_or_si256(top, bottom), z)) return;
            const bool opaque = keepsOpaque && AlphasAreWide(_mm256_and_si256(top, bottom), ones);
            const __m256i fx = SpreadFractions(_mm256_set_epi64x(u3, u2, u1, u0));
            const __m256i c = Mix(top, bottom, wTop, wBottom, wTop, wBottom, fx);
            if (count == 4)
                Put<K, Silhouette>(dst + i, c, opaque, f);
            else
                PutSome(dst + i, c, opaque, count);
        };
        int i = from;
        for (; i + 3 < to; i += 4, U += 4 * dU) step(i, U, U + dU, U + 2 * dU, U + 3 * dU, 4);
        const int left = to - i;
        if (left > 0) {
            const int64_t last = U + dU * (left - 1);
            step(i, U, left > 1 ? U + dU : last, left > 2 ? U + 2 * dU : last, last, left);
        }
    }

    // Put for the first `count` (1..3) of the four pixels, touching none after them.
    DRELK_WIDE void PutSome(Color32* dst, __m256i c, bool opaque, int count) const {
        c = Shade<K, Silhouette>(c, f);
        const __m128i keep = _mm_cmpgt_epi32(_mm_set1_epi32(count), _mm_setr_epi32(0, 1, 2, 3));
        int* out = reinterpret_cast<int*>(dst);
        if (!opaque) c = BlendWide(c, _mm256_cvtepu8_epi16(_mm_maskload_epi32(out, keep)));
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(c, _mm256_setzero_si256()), 0x08);
        _mm_maskstore_epi32(out, keep, _mm256_castsi256_si128(packed));
    }

    // Pixels [from, to) of row `dst`, U at `from`, clamped at the texture's ends as needed.
    DRELK_WIDE void Piece(Color32* dst, int from, int to, int lo, int hi, int64_t U0, int64_t dU,
                          const Color32* r0, const Color32* r1, const __m256i& wTop,
                          const __m256i& wBottom) const {
        const int a = std::clamp(lo, from, to), b = std::clamp(hi, a, to);
        if (from < a) Run<true>(dst, from, a, U0 + dU * from, dU, r0, r1, wTop, wBottom);
        if (a < b) Run<false>(dst, a, b, U0 + dU * a, dU, r0, r1, wTop, wBottom);
        if (b < to) Run<true>(dst, b, to, U0 + dU * b, dU, r0, r1, wTop, wBottom);
    }
};

template <TintKind K, bool Silhouette>
DRELK_WIDE void DrawRows(OffscreenTarget& target, const RasterState& st, const Sampler& smp,
                         const RectSetup& r, const OpaqueRuns* trim) {
    const RectRows<K, Silhouette> rows(smp, Load(&r.color), Load(&st.silhouetteColor));
    const int n = int(r.px1 - r.px0 + 1), width = target.width();
    // Columns are counted from the rectangle's first; the interior is the same for every row.
    int lo = 0, hi = 0;
    InteriorRange(r.U, r.dU, n, smp.w, 2, lo, hi);
    hi = std::max(lo, hi);
    std::optional<SeenColumns> seen;
    if (trim) seen.emplace(r, true, *trim);
    for (int64_t yy = r.py0; yy <= r.py1; ++yy) {
        const int64_t V = r.V(yy);
        int64_t k0 = 0, k1 = n - 1;
        if (seen && !seen->Row(V, k0, k1)) continue;
        const int y0 = int(V >> 16);
        const Color32* r0 = smp.px + size_t(smp.Wrap(y0, smp.h)) * smp.w;
        const Color32* r1 = smp.px + size_t(smp.Wrap(y0 + 1, smp.h)) * smp.w;
        const uint32_t fy = uint32_t(V >> 8) & 255u;
        const __m256i wTop = _mm256_set1_epi16(short(256 - fy)), wBottom = _mm256_set1_epi16(short(fy));
        Color32* const dst = target.pixels().data() + size_t(yy) * width + size_t(r.px0);
        // Vectors pass by reference: a lambda is not compiled for the wide lanes, nor their calling
        // convention.
        auto piece = [&](int from, int to) {
            rows.Piece(dst, from, to, lo, hi, r.U, r.dU, r0, r1, wTop, wBottom);
        };
        const int from = int(k0), to = int(k1 + 1);
        if (!st.cover) {
            piece(from, to);
            continue;
        }
        const int x0 = int(r.px0) + from, x1 = int(r.px0) + to;
        const uint32_t* groups = st.cover + size_t(yy) * size_t(st.coverStride);
        const int g0 = x0 >> kCoverGroupShift, count = ((x1 - 1) >> kCoverGroupShift) - g0 + 1;
        if (count <= 64) {  // most rows: all drawn or all hidden
            const uint64_t covered = CoveredBits(groups + g0, count, st.coverMine);
            if (covered == 0) {
                piece(from, to);
                continue;
            }
            if (covered == (count == 64 ? ~uint64_t(0) : (uint64_t(1) << count) - 1)) continue;
        }
        ForUncovered(groups, x0, x1, st.coverMine,
                     [&](int a, int b) { piece(a - int(r.px0), b - int(r.px0)); });
    }
}
// The alpha each pixel of the rectangle blends its silhouette colour with: the row loop drawn over
// clear pixels, where the blend keeps the alpha as it comes.
DRELK_WIDE void SilhouetteAlphaRows(const RasterState& st, const Sampler& smp, const RectSetup& r,
                                    uint8_t* alpha, size_t stride) {
    const RectRows<TintKind::Div255, true> rows(smp, Load(&r.color), Load(&st.silhouetteColor));
    const int n = int(r.px1 - r.px0 + 1);
    int lo = 0, hi = 0;
    InteriorRange(r.U, r.dU, n, smp.w, 2, lo, hi);
    hi = std::max(lo, hi);
    thread_local std::vector<Color32> line;
    line.resize(size_t(n));
    for (int64_t yy = r.py0; yy <= r.py1; ++yy, alpha += stride) {
        const int64_t V = r.V(yy);
        const int y0 = int(V >> 16);
        const Color32* r0 = smp.px + size_t(smp.Wrap(y0, smp.h)) * smp.w;
        const Color32* r1 = smp.px + size_t(smp.Wrap(y0 + 1, smp.h)) * smp.w;
        const uint32_t fy = uint32_t(V >> 8) & 255u;
        const __m256i wTop = _mm256_set1_epi16(short(256 - fy)), wBottom = _mm256_set1_epi16(short(fy));
        std::fill(line.begin(), line.end(), Color32(0, 0, 0, 0));
        rows.Piece(line.data(), 0, n, lo, hi, r.U, r.dU, r0, r1, wTop, wBottom);
        for (int k = 0; k < n; ++k) alpha[k] = line[size_t(k)].a;
    }
}
}  // namespace

bool WideSilhouetteAlphas(const RasterState& st, const Sampler& smp, const RectSetup& r, uint8_t* alpha,
                          size_t stride) {
    if (!HasWideLanes() || !smp.px || smp.repeat || r.dU <= 0 || !st.bilinear || !st.silhouette) return false;
    if (st.maskTest != MaskTest::None || st.writeMask || !st.writeColor || st.gray || st.softMask)
        return false;
    SilhouetteAlphaRows(st, smp, r, alpha, stride);
    return true;
}

bool WideBilinearRect(OffscreenTarget& target, const RasterState& st, const Sampler& smp, const RectSetup& r,
                      const OpaqueRuns* trim) {
    if (!HasWideLanes() || !smp.px || smp.repeat || r.dU <= 0 || !st.bilinear) return false;
    if (st.maskTest != MaskTest::None || st.writeMask || !st.writeColor || st.gray || st.softMask)
        return false;
    // The tints the row kernels would take: silhouettes by / 255 (as the span kernels do).
    if (st.silhouette)
        DrawRows<TintKind::Div255, true>(target, st, smp, r, trim);
    else if (r.color == Color32(255, 255, 255, 255))
        DrawRows<TintKind::None, false>(target, st, smp, r, trim);
    else
        DrawRows<TintKind::Shift, false>(target, st, smp, r, trim);
    return true;
}
#else
bool WideBilinearRect(OffscreenTarget&, const RasterState&, const Sampler&, const RectSetup&,
                      const OpaqueRuns*) {
    return false;
}
bool WideSilhouetteAlphas(const RasterState&, const Sampler&, const RectSetup&, uint8_t*, size_t) {
    return false;
}
#endif

}  // namespace Engine::Raster
