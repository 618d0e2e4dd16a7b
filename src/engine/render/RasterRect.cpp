#include "engine/render/RasterRect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RasterFixed.h"
#include "engine/render/RasterRows.h"

namespace Engine::Raster {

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

}  // namespace Engine::Raster
