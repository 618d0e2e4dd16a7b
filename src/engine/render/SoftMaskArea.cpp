#include "engine/render/SoftMaskArea.h"

#include <cmath>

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
