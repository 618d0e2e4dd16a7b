#pragma once
// A soft mask as the rasteriser reads it: an alpha picture laid over a screen area. Each pixel a
// masked draw covers keeps the share of its alpha that the picture's alpha gives at that pixel;
// outside the picture nothing is kept (or, inverted, everything).
#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

struct SoftMaskArea {
    std::shared_ptr<Texture2D> texture;
    // Texel coordinates (continuous, texel centres at +0.5) of the screen point (x, y):
    // tx = ux * x + uy * y + u0, ty = vx * x + vy * y + v0.
    double ux = 0, uy = 0, u0 = 0, vx = 0, vy = 0, v0 = 0;
    // The picture's texel rectangle; outside it the mask holds nothing.
    float tx0 = 0, ty0 = 0, tx1 = 0, ty1 = 0;
    bool invert = false;

    // Finds the picture's opaque core (a texel box wholly at alpha 255) so that rows can draw the
    // pixels that fall on it the plain way. Main thread, before the frame's bands run.
    void PrepareCore() const;
    // The pixels [a, b) of row y within [x0, x1) that the mask keeps whole; false when none are
    // known to be (turned or inverted masks, rows off the core).
    bool OpaqueRange(int y, int x0, int x1, int& a, int& b) const;

    // The mask's alpha, 0..255, at the centre of pixel (x, y).
    uint32_t At(int x, int y) const {
        const double px = x + 0.5, py = y + 0.5;
        const double tx = ux * px + uy * py + u0, ty = vx * px + vy * py + v0;
        uint32_t a = 0;
        if (texture && tx >= tx0 && tx < tx1 && ty >= ty0 && ty < ty1) a = Sample(tx, ty);
        return invert ? 255 - a : a;
    }

    // At() for the pixels x .. x + n - 1 of row y, into `out`; quicker along a row for an unturned
    // mask.
    void RowShares(int y, int x, int n, uint8_t* out) const;

  private:
    mutable bool m_CoreReady = false, m_HasCore = false;
    mutable double m_CoreLo[2] = {0, 0}, m_CoreHi[2] = {0, 0};  // texel coordinates, x and y
    // Bilinear alpha, clamped to the picture's rectangle so neighbouring atlas cells never bleed in.
    uint32_t Sample(double tx, double ty) const {
        const int w = texture->width(), h = texture->height();
        const Color32* px = texture->pixels().data();
        const double fx = tx - 0.5, fy = ty - 0.5;
        const int ix = int(fx < 0 ? fx - 1 : fx), iy = int(fy < 0 ? fy - 1 : fy);
        const double ax = fx - ix, ay = fy - iy;
        const int lx = std::max(int(tx0), 0), hx = std::min(int(tx1) - 1, w - 1);
        const int ly = std::max(int(ty0), 0), hy = std::min(int(ty1) - 1, h - 1);
        auto alpha = [&](int x, int y) {
            x = std::clamp(x, lx, hx), y = std::clamp(y, ly, hy);
            return double(px[size_t(y) * w + x].a);
        };
        const double top = alpha(ix, iy) * (1 - ax) + alpha(ix + 1, iy) * ax;
        const double bottom = alpha(ix, iy + 1) * (1 - ax) + alpha(ix + 1, iy + 1) * ax;
        return uint32_t(std::clamp(top * (1 - ay) + bottom * ay + 0.5, 0.0, 255.0));
    }
};

}  // namespace Engine
