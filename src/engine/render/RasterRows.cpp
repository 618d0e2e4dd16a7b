#include "engine/render/RasterRows.h"

#include <algorithm>
#include <vector>

namespace Engine::Raster {
namespace {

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

}  // namespace

RowDraw PickRow(const RasterState& st, bool special, bool tex, bool bil, bool grad) {
    RowDraw r;
    r.fn = PickSpanFn(special, tex, bil, grad);
    if (st.softMask) {
        r.plain = st;
        r.plain.softMask = nullptr;
        const bool plainSpecial =
            st.maskTest != MaskTest::None || st.writeMask || !st.writeColor || st.gray || st.silhouette;
        r.whole = PickSpanFn(plainSpecial, tex, bil, grad);
        r.fadeAfter = !plainSpecial;
    }
    return r;
}

namespace {
// One row: under a soft mask, the pixels on its opaque core go the plain way and only the ones
// around it are shaded pixel by pixel.
void DrawRowPart(const Span& s, const Sampler& smp, const RasterState& st, const RowDraw& row) {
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

}  // namespace

void DrawRow(const Span& s, const Sampler& smp, const RasterState& st, const RowDraw& row) {
    ForShownPieces(s, st, [&](const Span& part) { DrawRowPart(part, smp, st, row); });
}

}  // namespace Engine::Raster
