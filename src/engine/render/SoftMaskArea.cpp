#include "engine/render/SoftMaskArea.h"

#include <cmath>
#include <vector>

namespace Engine {

void SoftMaskArea::PrepareCore() const {
    if (m_CoreReady) return;
    m_CoreReady = true;
    m_HasCore = false;
    if (!texture || invert || uy != 0 || vx != 0 || ux == 0 || vy == 0) return;
    const int w = texture->width(), h = texture->height();
    if (w <= 0 || h <= 0 || texture->pixels().size() != size_t(w) * size_t(h)) return;
    const int lx = std::max(int(tx0), 0), hx = std::min(int(tx1) - 1, w - 1);
    const int ly = std::max(int(ty0), 0), hy = std::min(int(ty1) - 1, h - 1);
    if (lx > hx || ly > hy) return;
    const Color32* px = texture->pixels().data();
    auto opaque = [&](int x0, int y0, int x1, int y1) {  // inclusive box
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (px[size_t(y) * w + x].a != 255) return false;
        return true;
    };
    // Shrink the picture's box from its edges until every edge is opaque, then check within.
    int x0 = lx, x1 = hx, y0 = ly, y1 = hy;
    for (bool changed = true; changed && x0 <= x1 && y0 <= y1;) {
        changed = false;
        if (!opaque(x0, y0, x1, y0)) ++y0, changed = true;
        if (y0 <= y1 && !opaque(x0, y1, x1, y1)) --y1, changed = true;
        if (y0 <= y1 && !opaque(x0, y0, x0, y1)) ++x0, changed = true;
        if (y0 <= y1 && x0 <= x1 && !opaque(x1, y0, x1, y1)) --x1, changed = true;
    }
    if (x0 > x1 || y0 > y1 || !opaque(x0, y0, x1, y1)) return;
    // A sample blends the two texels around it; at the picture's edges it keeps to the edge texel.
    m_CoreLo[0] = x0 == lx ? tx0 : x0 + 0.5, m_CoreHi[0] = x1 == hx ? tx1 : x1 + 0.5;
    m_CoreLo[1] = y0 == ly ? ty0 : y0 + 0.5, m_CoreHi[1] = y1 == hy ? ty1 : y1 + 0.5;
    m_HasCore = m_CoreLo[0] < m_CoreHi[0] && m_CoreLo[1] < m_CoreHi[1];
}

void SoftMaskArea::RowShares(int y, int x, int n, uint8_t* out) const {
    if (!texture || uy != 0 || vx != 0 || texture->width() <= 0 || texture->height() <= 0) {
        for (int i = 0; i < n; ++i) out[i] = uint8_t(At(x + i, y));
        return;
    }
    const uint8_t outside = invert ? 255 : 0;
    const double ty = vy * (y + 0.5) + v0;
    if (!(ty >= ty0 && ty < ty1)) {
        std::fill(out, out + n, outside);
        return;
    }
    // The same sums as Sample, with the row's share worked out once.
    const int w = texture->width(), h = texture->height();
    const Color32* px = texture->pixels().data();
    const int lx = std::max(int(tx0), 0), hx = std::min(int(tx1) - 1, w - 1);
    const int ly = std::max(int(ty0), 0), hy = std::min(int(ty1) - 1, h - 1);
    const double fy = ty - 0.5;
    const int iy = int(fy < 0 ? fy - 1 : fy);
    const double ay = fy - iy;
    const Color32* r0 = px + size_t(std::clamp(iy, ly, hy)) * w;
    const Color32* r1 = px + size_t(std::clamp(iy + 1, ly, hy)) * w;
    // The row's share at each texel column the samples touch, mixed down from the two texel rows once
    // (8.8 fixed point); along the row the samples step in 16.16.
    const double txA = ux * (x + 0.5) + u0, txB = ux * (x + n - 0.5) + u0;
    const int c0 = std::clamp(int(std::floor(std::min(txA, txB) - 0.5)), lx, hx);
    const int c1 = std::clamp(int(std::floor(std::max(txA, txB) - 0.5)) + 1, lx, hx);
    const uint32_t wy = uint32_t(std::clamp(ay * 256.0 + 0.5, 0.0, 256.0));
    thread_local std::vector<uint32_t> column;
    column.resize(size_t(c1 - c0 + 1));
    for (int k = c0; k <= c1; ++k) column[size_t(k - c0)] = r0[k].a * (256 - wy) + r1[k].a * wy;
    const int64_t lo = int64_t(std::ceil((double(tx0) - 0.5) * 65536.0));
    const int64_t hi = int64_t(std::ceil((double(tx1) - 0.5) * 65536.0));  // exclusive
    int64_t T = int64_t(std::llround((txA - 0.5) * 65536.0));
    const int64_t dT = int64_t(std::llround(ux * 65536.0));
    for (int i = 0; i < n; ++i, T += dT) {
        if (T < lo || T >= hi) {
            out[i] = outside;
            continue;
        }
        const int ix = int(T >> 16);
        const uint64_t ax = uint64_t(T & 0xFFFF);
        const int xa = std::clamp(ix, lx, hx) - c0, xb = std::clamp(ix + 1, lx, hx) - c0;
        const uint64_t v =
            (uint64_t(column[size_t(xa)]) * (65536 - ax) + uint64_t(column[size_t(xb)]) * ax) >> 16;
        const uint32_t a = std::min<uint32_t>(255, uint32_t((v + 128) >> 8));
        out[i] = uint8_t(invert ? 255 - a : a);
    }
}

bool SoftMaskArea::OpaqueRange(int y, int x0, int x1, int& a, int& b) const {
    if (!m_HasCore) return false;
    const double ty = vy * (y + 0.5) + v0;
    if (!(ty >= m_CoreLo[1] && ty < m_CoreHi[1])) return false;
    // Pixel centres x + 0.5 whose texel column lies in [lo, hi).
    double from = (m_CoreLo[0] - u0) / ux - 0.5, to = (m_CoreHi[0] - u0) / ux - 0.5;
    if (ux < 0) std::swap(from, to);
    // A small margin keeps rounding at the core's edge on the careful side.
    a = std::max(x0, int(std::ceil(from + 1e-6)));
    b = std::min(x1, int(std::ceil(to - 1e-6)));
    return a < b;
}

}  // namespace Engine
