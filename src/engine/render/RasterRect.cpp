/*
 * Turns a pair of triangles into one axis-aligned rectangle and draws it a row at a time.
 * SetUpRect proves the shape and fills a RectSetup with the pixel box and texture steps; DrawRect
 * first offers that to WideBilinearRect and otherwise walks the rows itself. SeenColumns narrows a
 * row to the columns that see something, using per-thread tables that rectangles with equal
 * sampling share. Rejection happens before a pixel is written, so a false result leaves the pair
 * for the caller to draw another way.
 */
#include "engine/render/RasterRect.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/OpaqueRuns.h"
#include "engine/render/RasterBilinear.h"
#include "engine/render/RasterFixed.h"
#include "engine/render/RasterRectWide.h"
#include "engine/render/RasterRows.h"

namespace Engine::Raster {

RectShape SetUpRect(const IntRect& clip, int startX0, const Sampler& smp, const RasterVertex* const (&t0)[3],
                    const RasterVertex* const (&t1)[3], float ox, float oy, RectSetup& r) {
    const RasterVertex* corner[4];
    int n = 0;
    // Corners are matched by address, not by value: two vertices with equal contents at different
    // addresses count as two, and a fifth distinct one ends the attempt.
    for (const RasterVertex* v : {t0[0], t0[1], t0[2], t1[0], t1[1], t1[2]}) {
        bool seen = false;
        for (int k = 0; k < n; ++k) seen |= corner[k] == v;
        if (!seen) {
            if (n == 4) return RectShape::NotRect;
            corner[n++] = v;
        }
    }
    if (n != 4) return RectShape::NotRect;
    const RasterVertex* c0 = corner[0];
    float xa = c0->x, ya = c0->y, xb = xa, yb = ya;
    for (auto* c : corner) {
        if (!(c->color == c0->color)) return RectShape::NotRect;
        // xb and yb keep the last differing value; a third distinct x or y is caught below, where
        // it matches neither side.
        if (c->x != xa) xb = c->x;
        if (c->y != ya) yb = c->y;
    }
    if (xa == xb || ya == yb) return RectShape::NotRect;
    // Each corner of the rectangle exactly once, u shared along x, v along y.
    const RasterVertex* grid[2][2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    for (auto* c : corner) {
        int i = c->x == xa ? 0 : (c->x == xb ? 1 : -1), j = c->y == ya ? 0 : (c->y == yb ? 1 : -1);
        // Four corners in four cells with no cell taken twice means that the grid has no null left
        // when the texture coordinates are compared.
        if (i < 0 || j < 0 || grid[i][j]) return RectShape::NotRect;
        grid[i][j] = c;
    }
    if (grid[0][0]->u != grid[0][1]->u || grid[1][0]->u != grid[1][1]->u || grid[0][0]->v != grid[1][0]->v ||
        grid[0][1]->v != grid[1][1]->v)
        return RectShape::NotRect;
    // The shared edge must be a diagonal: each triangle then holds three different corners.
    int shared = 0;
    for (auto* a : t0)
        for (auto* b : t1) shared += a == b;
    bool diagonal = false;
    for (auto* a : t0)
        for (auto* b : t0)
            if (a != b && a->x != b->x && a->y != b->y) {
                // Only ends that differ in both x and y reach here, so a pair sharing a side,
                // which would overlap or leave a gap, is turned down.
                bool aShared = false, bShared = false;
                for (auto* c : t1) aShared |= c == a, bShared |= c == b;
                diagonal |= aShared && bShared;
            }
    if (shared != 2 || !diagonal) return RectShape::NotRect;

    float fx[2] = {std::min(xa, xb) + ox, std::max(xa, xb) + ox},
          fy[2] = {std::min(ya, yb) + oy, std::max(ya, yb) + oy};
    for (float f : {fx[0], fx[1], fy[0], fy[1]})
        if (!std::isfinite(f) || std::fabs(f) > kMaxCoord)
            return RectShape::NotRect;  // the triangle path skips and counts it
    // Picks grid indices by position, so lb has the smaller x and y whatever order the vertices
    // came in. A mirrored image then shows up as a negative dU or dvdy.
    int left = xa < xb ? 0 : 1, bottom = ya < yb ? 0 : 1;
    const RasterVertex* lb = grid[left][bottom];
    const RasterVertex* rt = grid[1 - left][1 - bottom];

    const int64_t X0 = Round(double(fx[0]) * kSubpixel), X1 = Round(double(fx[1]) * kSubpixel);
    const int64_t Y0 = Round(double(fy[0]) * kSubpixel), Y1 = Round(double(fy[1]) * kSubpixel);
    // Stored before the Empty returns because DrawRings reads these corners even when no pixel is
    // covered.
    r.X0 = X0, r.X1 = X1, r.Y0 = Y0, r.Y1 = Y1;
    if (X0 == X1 || Y0 == Y1) return RectShape::Empty;
    // A column counts when its centre, 128 sub-pixels in, is at or past X0 and before X1: X0 = 128
    // still takes column 0, 129 starts at column 1. Rows are the other way round, centre above Y0
    // and up to Y1 inclusive, so Y0 = 128 starts at row 1.
    r.px0 = std::max<int64_t>(clip.x0, CeilDiv(X0 - 128, kSubpixel));
    r.px1 = std::min<int64_t>(clip.x1 - 1, FloorDiv(X1 - 129, kSubpixel));
    r.py0 = std::max<int64_t>(clip.y0, CeilDiv(Y0 + 1 - 128, kSubpixel));
    r.py1 = std::min<int64_t>(clip.y1 - 1, FloorDiv(Y1 - 128, kSubpixel));
    if (r.px0 > r.px1 || r.py0 > r.py1) return RectShape::Empty;

    r.color = c0->color;
    // Slopes use the rounded corners, so sampling agrees with the box that decides coverage.
    double sx0 = double(X0) / kSubpixel, sx1 = double(X1) / kSubpixel;
    double sy0 = double(Y0) / kSubpixel, sy1 = double(Y1) / kSubpixel;
    if (smp.px) {
        double dudx = (double(rt->u) - lb->u) * smp.w / (sx1 - sx0);
        r.dvdy = (double(rt->v) - lb->v) * smp.h / (sy1 - sy0);
        r.dU = Round(dudx * 65536.0);
        // From the first column inside the frame's clip, stepped on to the first inside this one.
        const int64_t from = std::min(r.px0, std::max<int64_t>(startX0, CeilDiv(X0 - 128, kSubpixel)));
        // Rounded once at `from`, then moved by whole dU steps. With startX0 = 0 and a clip
        // starting at column 100, U is the value at column 0 plus 100 * dU, exactly what a draw
        // from column 0 reaches there; rounding afresh at column 100 could differ and show a seam.
        r.U = Round((lb->u * smp.w + dudx * (double(from) + 0.5 - sx0)) * 65536.0) - 32768 +
              r.dU * (r.px0 - from);
        r.lbv = lb->v, r.h = smp.h, r.sy0 = sy0;
    }
    return RectShape::Rect;
}

namespace {
// The last few column tables a thread made: a board's tiles share their sizes, so most rectangles
// find theirs made.
struct ColumnTables {
    struct Entry {
        // n = -1 keeps an unused entry from matching, since a rectangle has at least one column.
        int64_t start = 0, dU = 0, n = -1, w = -1;
        std::vector<int32_t> firstAt;
    };
    static constexpr size_t kKept = 4;
    Entry entries[kKept];
    size_t next = 0;

    // The returned pointer lasts until its entry is reused, which takes kKept further misses on
    // this thread.
    const int32_t* Get(int64_t start, int64_t dU, int64_t n, int w) {
        for (const Entry& e : entries)
            if (e.start == start && e.dU == dU && e.n == n && e.w == w) return e.firstAt.data();
        Entry& e = entries[next];
        next = (next + 1) % kKept;
        e.start = start, e.dU = dU, e.n = n, e.w = w;
        // One entry beyond the last texel column, because Between reads index hi + 1.
        e.firstAt.resize(size_t(w) + 1);
        int64_t k = 0;
        // k never steps back, which relies on dU > 0. With start = 0, dU = 32768, n = 6 and w = 4,
        // the columns sample 0,0,1,1,2,2 and the table is 0,2,4,6,6; texel column 1 is then
        // columns 2 to 3.
        for (int t = 0; t <= w; ++t) {
            while (k < n && ((start + dU * k) >> 16) < t) ++k;
            e.firstAt[size_t(t)] = int32_t(k);
        }
        return e.firstAt.data();
    }
};
}  // namespace

// Keeps references to both `r` and `shape`, so they must outlive this object.
SeenColumns::SeenColumns(const RectSetup& r, bool bilinear, const OpaqueRuns& shape)
    : m_R(r), m_Shape(shape), m_Bilinear(bilinear) {
    m_N = r.px1 - r.px0 + 1;
    // U carries a half-texel shift for bilinear sampling; nearest sampling adds it back.
    const int64_t off = bilinear ? 0 : 32768;
    const int64_t uFirst = (r.U + off) >> 16, uLast = (r.U + off + r.dU * (m_N - 1)) >> 16;
    m_Far = std::max(std::abs(uFirst), std::abs(uLast)) > kFarTexel;
    // Rising samples: column k samples (U + off + dU * k) >> 16, so each texel column's first
    // column comes out of one walk. Other directions go the arithmetic way row by row.
    m_Table = !m_Far && r.dU > 0 && m_N < (int64_t(1) << 30);
    // Without a table, Between falls back to ColumnsIn.
    if (!m_Table) return;
    thread_local ColumnTables tables;
    m_FirstAt = tables.Get(r.U + off, r.dU, m_N, shape.w);
}

namespace {
// Rectangles narrower than this (glyphs) cost more to trim than their empty pixels do.
constexpr int kMinTrimWidth = 24;

#if defined(__SSE2__)
// The common image: bilinear, plain state. Its rows go straight to the row loop the span kernel
// would pick for them (the same arguments, so the same pixels), with the choice made once.
template <TintKind K>
void PlainBilinearRow(const Span& s, const Sampler& smp, const RasterState& st) {
    ForShownPieces(s, st, [&](const Span& p) {
        const int y0 = int(p.V >> 16);
        const Color32* r0 = smp.px + size_t(smp.Wrap(y0, smp.h)) * smp.w;
        const Color32* r1 = smp.px + size_t(smp.Wrap(y0 + 1, smp.h)) * smp.w;
        // The row fraction is cut to 8 bits: V = 98304 (1.5 texels) gives y0 = 1 and fy = 128, an
        // even mix of rows 1 and 2.
        const uint32_t fy = uint32_t(p.V >> 8) & 255u, tint = Load(&p.color);
        BilinearRowRuns<K, false>(p.dst, p.n, p.U, p.dU, r0, r1, fy, tint, smp, PlainShade{}, MaskGate{});
    });
}
#endif
}  // namespace

bool DrawRect(OffscreenTarget& target, const RasterState& st, const Sampler& smp, bool special,
              const RasterVertex* const (&t0)[3], const RasterVertex* const (&t1)[3], float ox, float oy) {
    RectSetup r;
    const RectShape shape = SetUpRect(st.clip, st.spanClip ? st.spanX0 : st.clip.x0, smp, t0, t1, ox, oy, r);
    // Empty reports true: the pair was a rectangle and there is nothing left to draw.
    if (shape != RectShape::Rect) return shape == RectShape::Empty;
    bool tex = smp.px != nullptr;
    const RowDraw row = PickRow(st, special, tex, st.bilinear, false);
    void (*plain)(const Span&, const Sampler&, const RasterState&) = nullptr;
#if defined(__SSE2__)
    if (tex && st.bilinear && !special)
        plain = r.color == Color32(255, 255, 255, 255) ? PlainBilinearRow<TintKind::None>
                                                       : PlainBilinearRow<TintKind::Shift>;
#endif
    Span s{};
    s.color = r.color;
    s.n = int(r.px1 - r.px0 + 1);
    s.U = r.U, s.dU = r.dU;
    const int width = target.width();
    const OpaqueRuns* opaque = st.shape;
    const int n = s.n;
    // Extents describe a single unrepeated copy of a texture of exactly this size, so trimming is
    // limited to that case.
    const bool trim =
        tex && opaque && n >= kMinTrimWidth && !smp.repeat && opaque->w == smp.w && opaque->h == smp.h;
    // A false return has drawn nothing, so the loop below starts from untouched pixels.
    if ((plain || st.silhouette) && WideBilinearRect(target, st, smp, r, trim ? opaque : nullptr))
        return true;
    std::optional<SeenColumns> seen;
    if (trim) seen.emplace(r, st.bilinear, *opaque);
    for (int64_t yy = r.py0; yy <= r.py1; ++yy) {
        int64_t k0 = 0, k1 = n - 1;
        if (tex) s.V = r.V(yy);
        // A row that sees no texel is skipped whole, leaving its pixels and mask levels alone.
        if (seen && !seen->Row(s.V, k0, k1)) continue;
        size_t offset = size_t(yy) * width + size_t(r.px0 + k0);
        s.dst = target.pixels().data() + offset;
        s.mask = target.maskLevels().data() + offset;
        s.x = int(r.px0 + k0), s.y = int(yy);
        s.n = int(k1 - k0 + 1);
        // Trimming moves the start by k0 columns, so U moves with it; it is taken from r.U again
        // for each row because s.U still holds the previous row's start.
        s.U = r.U + r.dU * k0;
        if (plain)
            plain(s, smp, st);
        else
            DrawRow(s, smp, st, row);
    }
    return true;
}

}  // namespace Engine::Raster
