#pragma once
// A row of a triangle under a soft mask: the pixels on the mask's opaque core go the fast way,
// the ones around it are faded pixel by pixel.
#include "engine/render/RasterCover.h"
#include "engine/render/RasterSpans.h"

namespace Engine::Raster {

// The span functions of a triangle: `fn` for its state, and under a soft mask `whole` for the
// pixels the mask keeps whole, drawn with `plain` (the state without the mask) on the fast paths.
struct RowDraw {
    SpanFn fn = nullptr, whole = nullptr;
    RasterState plain;
    bool fadeAfter = false;  // the plain way writes colour only, so a piece off the core may fade after
};

RowDraw PickRow(const RasterState& st, bool special, bool tex, bool bil, bool grad);
// Draws one row span the way `row` says.
void DrawRow(const Span& s, const Sampler& smp, const RasterState& st, const RowDraw& row);

// Calls fn(piece) for the pieces of a row span that no later draw covers, left to right. Each
// pixel comes out of its own texel coordinates and colour, so the pieces come out as the whole
// row would there.
template <class Fn>
inline void ForShownPieces(const Span& s, const RasterState& st, Fn&& fn) {
    if (!st.cover) return fn(s);
    const uint32_t* groups = st.cover + size_t(s.y) * size_t(st.coverStride);
    const int g0 = s.x >> kCoverGroupShift, count = ((s.x + s.n - 1) >> kCoverGroupShift) - g0 + 1;
    if (count <= 64) {  // most rows: all drawn or all hidden
        const uint64_t covered = CoveredBits(groups + g0, count, st.coverMine);
        if (covered == 0) return fn(s);
        if (covered == (count == 64 ? ~uint64_t(0) : (uint64_t(1) << count) - 1)) return;
    }
    Span part = s;  // the pieces come left to right: each moves it on from the last
    ForUncovered(groups, s.x, s.x + s.n, st.coverMine, [&](int from, int to) {
        Advance(part, from - part.x);
        part.n = to - from;
        fn(part);
    });
}

}  // namespace Engine::Raster
