// Which pixels a draw fills opaquely, for the draws under it to skip. A pixel counts only when its
// result is opaque whatever lay under it: an opaque colour times texels that are all opaque, since
// "over" with alpha 255 replaces the pixel. Only unrotated rectangles are mapped, the same way
// DrawRect draws them, so a pixel counts exactly when DrawRect would fill it from opaque texels.
#include <algorithm>

#include "engine/render/OpaqueRuns.h"
#include "engine/render/RasterRect.h"
#include "engine/render/Rasterizer.h"

namespace Engine {

using namespace Raster;

namespace {

// Texel coordinates past this would wrap the kernels' int texel indices: such a rectangle is left
// unmapped.
constexpr int64_t kMaxTexel = int64_t(1) << 30;
// Rectangles smaller than this (glyphs) are not worth mapping.
constexpr int64_t kMinSide = 24;

struct RowMarker {
    uint32_t* cover;
    int stride;
    uint32_t value;
    // The groups wholly inside pixels [xa, xb] of row y.
    void Mark(int64_t y, int64_t xa, int64_t xb) const {
        const int64_t g0 = (xa + kCoverGroup - 1) >> kCoverGroupShift,
                      g1 = ((xb + 1) >> kCoverGroupShift) - 1;
        if (g0 > g1) return;
        uint32_t* p = cover + size_t(y) * size_t(stride) + g0;
        uint32_t* const end = p + (g1 - g0 + 1);
#if defined(__SSE2__)
        const __m128i v = _mm_set1_epi32(int(value));
        for (; p + 4 <= end; p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
#endif
        for (; p < end; ++p) *p = value;
    }
};

void MarkRect(const RowMarker& m, const RectSetup& r, const Sampler& smp, bool bilinear,
              const OpaqueRuns* runs) {
    if (r.color.a != 255) return;
    const int64_t n = r.px1 - r.px0 + 1;
    if (n < kMinSide || r.py1 - r.py0 + 1 < kMinSide) return;
    if (!smp.px || (runs && runs->allOpaque && runs->w == smp.w && runs->h == smp.h)) {
        for (int64_t y = r.py0; y <= r.py1; ++y) m.Mark(y, r.px0, r.px1);
        return;
    }
    if (!runs || smp.repeat || runs->w != smp.w || runs->h != smp.h) return;
    const int w = smp.w, h = smp.h;
    const int64_t off = bilinear ? 0 : 32768;
    const int64_t uFirst = (r.U + off) >> 16, uLast = (r.U + off + r.dU * (n - 1)) >> 16;
    if (std::max(std::abs(uFirst), std::abs(uLast)) > kMaxTexel) return;
    // The texels the row can reach, clamped as the kernels clamp them.
    const int64_t tmin = std::clamp<int64_t>(std::min(uFirst, uLast), 0, w - 1);
    const int64_t tmax = std::clamp<int64_t>(std::max(uFirst, uLast) + (bilinear ? 1 : 0), 0, w - 1);
    auto firstReaching = [tmin](const OpaqueRuns::Run* b, const OpaqueRuns::Run* e) {
        return std::partition_point(b, e, [tmin](const OpaqueRuns::Run& run) { return run.b < tmin; });
    };
    const SeenColumns columns(r, bilinear, *runs);
    // Rows that sample the same texel rows mark the same columns (a magnified image).
    int lastA = -1, lastB = -1;
    constexpr int kKept = 8;
    int64_t kept[kKept][2];
    int keptCount = 0;
    for (int64_t y = r.py0; y <= r.py1; ++y) {
        const int64_t V = r.V(y);
        const int64_t ty = bilinear ? (V >> 16) : ((V + 32768) >> 16);
        if (std::abs(ty) > kMaxTexel) return;
        const int ra = int(std::clamp<int64_t>(ty, 0, h - 1));
        const int rb = bilinear ? int(std::clamp<int64_t>(ty + 1, 0, h - 1)) : ra;
        if (ra == lastA && rb == lastB) {
            for (int k = 0; k < keptCount; ++k) m.Mark(y, kept[k][0], kept[k][1]);
            continue;
        }
        lastA = ra, lastB = rb, keptCount = 0;
        const OpaqueRuns::Run *p = firstReaching(runs->RowBegin(ra), runs->RowEnd(ra)),
                              *pe = runs->RowEnd(ra);
        const OpaqueRuns::Run *q = firstReaching(runs->RowBegin(rb), runs->RowEnd(rb)),
                              *qe = runs->RowEnd(rb);
        // Texels opaque on both rows: the runs' overlaps.
        while (p != pe && q != qe && p->a <= tmax && q->a <= tmax) {
            const int64_t A = std::max(p->a, q->a), B = std::min(p->b, q->b);
            if (A <= B) {
                // Bilinear samples the pair (x, x + 1); past the texture's ends both clamp to one.
                int64_t lo = A, hi = bilinear ? B - 1 : B;
                if (A == 0) lo = -kFar;
                if (B == w - 1) hi = kFar;
                int64_t k0 = 0, k1 = 0;
                if (lo <= hi && columns.Between(lo, hi, k0, k1)) {
                    m.Mark(y, r.px0 + k0, r.px0 + k1);
                    if (keptCount < kKept)
                        kept[keptCount][0] = r.px0 + k0, kept[keptCount][1] = r.px0 + k1, ++keptCount;
                    else
                        lastA = -1;  // too many to repeat
                }
            }
            if (p->b < q->b)
                ++p;
            else
                ++q;
        }
    }
}

}  // namespace

void MarkOpaqueCover(uint32_t* cover, int coverStride, uint32_t value, const RasterState& state,
                     const OpaqueRuns* runs, const RasterVertex* verts, size_t vertCount,
                     const uint32_t* indices, size_t indexCount) {
    if (!cover || state.maskTest != MaskTest::None || state.writeMask || !state.writeColor || state.gray ||
        state.silhouette || state.softMask || state.clip.empty())
        return;
    Sampler smp;
    const Texture2D* tex = state.texture;
    if (tex) {
        if (tex->width() <= 0 || tex->height() <= 0 ||
            tex->pixels().size() != size_t(tex->width()) * tex->height())
            return;  // drawn as nothing useful either way
        smp.px = tex->pixels().data();
        smp.w = tex->width();
        smp.h = tex->height();
        smp.repeat = tex->wrapMode() == WrapMode::Repeat;
    }
    const RowMarker marker{cover, coverStride, value};
    auto valid = [&](size_t i) {
        return indices[i] < vertCount && indices[i + 1] < vertCount && indices[i + 2] < vertCount;
    };
    // The pairs RasterTriangles takes as rectangles, taken the same way.
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        if (!valid(i) || !(i + 5 < indexCount && valid(i + 3))) continue;
        const RasterVertex* tri[3] = {&verts[indices[i]], &verts[indices[i + 1]], &verts[indices[i + 2]]};
        const RasterVertex* next[3] = {&verts[indices[i + 3]], &verts[indices[i + 4]],
                                       &verts[indices[i + 5]]};
        RectSetup r;
        const RectShape shape =
            SetUpRect(state.clip, state.spanClip ? state.spanX0 : state.clip.x0, smp, tri, next, 0, 0, r);
        if (shape == RectShape::NotRect) continue;
        if (shape == RectShape::Rect) MarkRect(marker, r, smp, state.bilinear, runs);
        i += 3;
    }
}

}  // namespace Engine
