#include "engine/render/RasterTriangle.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RasterFixed.h"
#include "engine/render/RasterRows.h"

namespace Engine::Raster {
namespace {

struct Plane {
    double dx = 0, dy = 0, base = 0;  // value = base + dx * x + dy * y
    double At(double x, double y) const { return base + dx * x + dy * y; }
};

Plane MakePlane(const double* x, const double* y, double q0, double q1, double q2, double invArea) {
    Plane p;
    p.dx = ((q1 - q0) * (y[2] - y[0]) - (q2 - q0) * (y[1] - y[0])) * invArea;
    p.dy = ((q2 - q0) * (x[1] - x[0]) - (q1 - q0) * (x[2] - x[0])) * invArea;
    p.base = q0 - p.dx * x[0] - p.dy * y[0];
    return p;
}

struct Edge {
    int64_t A, B, C, bias;
};

// A triangle in fixed point, wound counter-clockwise, with the pixel box it may cover.
struct SnappedTriangle {
    int64_t px[3], py[3];
    double dxs[3], dys[3];  // the same in pixels
    const RasterVertex* v[3];
    int64_t area = 0;
    int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;  // inclusive pixel box inside the clip
    int64_t firstX = 0, lastX = 0;           // the columns it can reach, unclipped
};

enum class Snap { Bad, Nothing, Draw };

// Offsets, checks and snaps the corners; Nothing for a triangle off the clip or of no area.
Snap SnapTriangle(const RasterVertex* tri[3], float ox, float oy, const IntRect& c, SnappedTriangle& t) {
    float fx[3], fy[3];
    for (int i = 0; i < 3; ++i) {
        fx[i] = tri[i]->x + ox;
        fy[i] = tri[i]->y + oy;
        if (!std::isfinite(fx[i]) || !std::isfinite(fy[i]) || std::fabs(fx[i]) > kMaxCoord ||
            std::fabs(fy[i]) > kMaxCoord)
            return Snap::Bad;
    }
    // Most triangles of a banded frame miss the band: drop those before any setup.
    if (c.empty() || std::max({fy[0], fy[1], fy[2]}) < float(c.y0) - 1 ||
        std::min({fy[0], fy[1], fy[2]}) > float(c.y1) + 1 ||
        std::max({fx[0], fx[1], fx[2]}) < float(c.x0) - 1 ||
        std::min({fx[0], fx[1], fx[2]}) > float(c.x1) + 1)
        return Snap::Nothing;
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = Round(double(fx[i]) * kSubpixel);
        Y[i] = Round(double(fy[i]) * kSubpixel);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return Snap::Nothing;
    int i1 = 1, i2 = 2;
    if (area < 0) {  // either winding draws; work counter-clockwise
        std::swap(i1, i2);
        area = -area;
    }
    t.area = area;
    const int order[3] = {0, i1, i2};
    for (int k = 0; k < 3; ++k) {
        t.px[k] = X[order[k]];
        t.py[k] = Y[order[k]];
        t.dxs[k] = double(t.px[k]) / kSubpixel;
        t.dys[k] = double(t.py[k]) / kSubpixel;
        t.v[k] = tri[order[k]];
    }
    // Pixels whose centres (x * 256 + 128) can fall inside the bounding box.
    int64_t minX = std::min({t.px[0], t.px[1], t.px[2]}), maxX = std::max({t.px[0], t.px[1], t.px[2]});
    int64_t minY = std::min({t.py[0], t.py[1], t.py[2]}), maxY = std::max({t.py[0], t.py[1], t.py[2]});
    t.firstX = CeilDiv(minX - 128, kSubpixel), t.lastX = FloorDiv(maxX - 128, kSubpixel);
    t.x0 = std::max<int64_t>(c.x0, t.firstX);
    t.x1 = std::min<int64_t>(c.x1 - 1, t.lastX);
    t.y0 = std::max<int64_t>(c.y0, CeilDiv(minY - 128, kSubpixel));
    t.y1 = std::min<int64_t>(c.y1 - 1, FloorDiv(maxY - 128, kSubpixel));
    return t.x0 > t.x1 || t.y0 > t.y1 ? Snap::Nothing : Snap::Draw;
}

void MakeEdges(const SnappedTriangle& t, Edge (&e)[3]) {
    for (int k = 0; k < 3; ++k) {
        int a = k, b = (k + 1) % 3;
        e[k].A = -(t.py[b] - t.py[a]);
        e[k].B = t.px[b] - t.px[a];
        e[k].C = -(e[k].A * t.px[a] + e[k].B * t.py[a]);
        // Exactly one of two triangles sharing this edge owns the pixels centred on it.
        e[k].bias = (e[k].A > 0 || (e[k].A == 0 && e[k].B < 0)) ? 1 : 0;
    }
}

// What varies across the triangle: texture coordinates and, when the corners differ, colour.
struct Interpolants {
    bool tex = false, grad = false;
    Plane pu, pv, pr, pg, pb, pa;
};

Interpolants MakeInterpolants(const SnappedTriangle& t, const Sampler& smp) {
    Interpolants in;
    const RasterVertex* const* v = t.v;
    double invArea = double(kSubpixel) * double(kSubpixel) / double(t.area);
    in.tex = smp.px != nullptr;
    in.grad = !(v[0]->color == v[1]->color && v[0]->color == v[2]->color);
    if (in.tex) {
        in.pu = MakePlane(t.dxs, t.dys, v[0]->u * smp.w, v[1]->u * smp.w, v[2]->u * smp.w, invArea);
        in.pv = MakePlane(t.dxs, t.dys, v[0]->v * smp.h, v[1]->v * smp.h, v[2]->v * smp.h, invArea);
    }
    if (in.grad) {
        in.pr = MakePlane(t.dxs, t.dys, v[0]->color.r, v[1]->color.r, v[2]->color.r, invArea);
        in.pg = MakePlane(t.dxs, t.dys, v[0]->color.g, v[1]->color.g, v[2]->color.g, invArea);
        in.pb = MakePlane(t.dxs, t.dys, v[0]->color.b, v[1]->color.b, v[2]->color.b, invArea);
        in.pa = MakePlane(t.dxs, t.dys, v[0]->color.a, v[1]->color.a, v[2]->color.a, invArea);
    }
    return in;
}

// Walks the rows of a triangle, giving each row's columns inside all three edges. Pixel column c
// of row y lies inside an edge when 256 * A * c + K(y) >= 0, K growing by 256 * B a row; the
// boundary, floor(K / |256 * A|), is stepped on with its remainder in exact integers, so no row
// needs a division.
class RowWalk {
  public:
    RowWalk(const Edge (&e)[3], int64_t y0) {
        for (int k = 0; k < 3; ++k) {
            const Edge& ed = e[k];
            Bound& b = m_Bounds[k];
            b.K = ed.A * 128 + ed.B * (y0 * kSubpixel + 128) + ed.C + ed.bias - 1;
            b.step = ed.B * kSubpixel;
            b.side = ed.A > 0 ? 1 : (ed.A < 0 ? -1 : 0);
            if (b.side == 0) continue;
            b.m = (ed.A > 0 ? ed.A : -ed.A) * kSubpixel;
            b.q = FloorDiv(b.K, b.m), b.r = b.K - b.q * b.m;
            b.dq = FloorDiv(b.step, b.m), b.dr = b.step - b.dq * b.m;
        }
    }
    // The columns [lo, hi] of the current row within [x0, x1]; false when none is.
    bool Extent(int64_t x0, int64_t x1, int64_t& lo, int64_t& hi) const {
        lo = x0, hi = x1;
        for (const Bound& b : m_Bounds) {
            if (b.side > 0)
                lo = std::max(lo, -b.q);  // the first column inside: ceil(-K / m)
            else if (b.side < 0)
                hi = std::min(hi, b.q);  // the last column inside
            else if (b.K < 0)
                return false;  // a level edge: every column of the row is outside it
        }
        return lo <= hi;
    }
    void NextRow() {
        for (Bound& b : m_Bounds) {
            b.K += b.step;
            b.q += b.dq, b.r += b.dr;
            if (b.r >= b.m) b.r -= b.m, ++b.q;
        }
    }

  private:
    struct Bound {
        int64_t K = 0, step = 0;
        int side = 0;                                 // +1: bounds the row from the left, -1: from the right
        int64_t m = 1, q = 0, r = 0, dq = 0, dr = 0;  // K = q * m + r, 0 <= r < m; the steps of q, r
    };
    Bound m_Bounds[3];
};

// Sets the span's starting texture coordinates and colours at its first pixel centre.
void StartSpan(Span& s, const Interpolants& in, double cx, double cy) {
    auto fix = [](double q) { return int32_t(std::lround(std::clamp(q, 0.0, 255.0) * 65536.0)); };
    auto step = [](double d) { return int32_t(std::lround(d * 65536.0)); };
    if (in.tex) {
        // 16.16 with texel centres at whole numbers: the half-texel shift bilinear wants.
        s.U = Round(in.pu.At(cx, cy) * 65536.0) - 32768;
        s.V = Round(in.pv.At(cx, cy) * 65536.0) - 32768;
    }
    if (in.grad) {
        // Step from a start clamped to the span's colour range so rounding never wraps a channel.
        s.R = fix(in.pr.At(cx, cy)), s.G = fix(in.pg.At(cx, cy)), s.B = fix(in.pb.At(cx, cy)),
        s.A = fix(in.pa.At(cx, cy));
        int32_t n1 = s.n - 1;
        auto clampStep = [n1](int32_t start, int32_t d) {
            int64_t end = int64_t(start) + int64_t(d) * n1;
            if (end < 0) return n1 > 0 ? int32_t(-int64_t(start) / n1) : 0;
            if (end > (255 << 16)) return n1 > 0 ? int32_t(((255 << 16) - int64_t(start)) / n1) : 0;
            return d;
        };
        s.dR = clampStep(s.R, step(in.pr.dx)), s.dG = clampStep(s.G, step(in.pg.dx));
        s.dB = clampStep(s.B, step(in.pb.dx)), s.dA = clampStep(s.A, step(in.pa.dx));
    }
}

}  // namespace

bool DrawTriangle(OffscreenTarget& target, const RasterState& st, const Sampler& smp, bool special,
                  const RasterVertex* tri[3], float ox, float oy) {
    SnappedTriangle t;
    Snap snap = SnapTriangle(tri, ox, oy, st.clip, t);
    if (snap != Snap::Draw) return snap != Snap::Bad;
    Edge e[3];
    MakeEdges(t, e);
    Interpolants in = MakeInterpolants(t, smp);
    const RowDraw row = PickRow(st, special, in.tex, st.bilinear, in.grad);

    Span s{};
    s.color = t.v[0]->color;
    if (in.tex) {
        s.dU = Round(in.pu.dx * 65536.0);
        s.dV = Round(in.pv.dx * 65536.0);
    }
    const int width = target.width();
    Color32* pixels = target.pixels().data();
    uint8_t* mask = target.maskLevels().data();
    // Redrawing a region: each row's span is set up within the frame's clip and stepped on.
    const int64_t sx0 = st.spanClip ? std::max<int64_t>(st.spanX0, t.firstX) : t.x0;
    const int64_t sx1 = st.spanClip ? std::min<int64_t>(st.spanX1 - 1, t.lastX) : t.x1;
    RowWalk walk(e, t.y0);
    for (int64_t yy = t.y0; yy <= t.y1; ++yy, walk.NextRow()) {
        int64_t lo = 0, hi = 0;
        if (!walk.Extent(sx0, sx1, lo, hi)) continue;
        s.n = int(hi - lo + 1);
        StartSpan(s, in, double(lo) + 0.5, double(yy) + 0.5);
        if (st.spanClip) {
            const int64_t from = std::max<int64_t>(lo, t.x0), to = std::min<int64_t>(hi, t.x1);
            if (from > to) continue;
            s.U += s.dU * (from - lo), s.V += s.dV * (from - lo);
            s.R += s.dR * int32_t(from - lo), s.G += s.dG * int32_t(from - lo);
            s.B += s.dB * int32_t(from - lo), s.A += s.dA * int32_t(from - lo);
            lo = from, hi = to;
            s.n = int(hi - lo + 1);
        }
        size_t offset = size_t(yy) * width + size_t(lo);
        s.dst = pixels + offset;
        s.mask = mask + offset;
        s.x = int(lo), s.y = int(yy);
        DrawRow(s, smp, st, row);
    }
    return true;
}

}  // namespace Engine::Raster
