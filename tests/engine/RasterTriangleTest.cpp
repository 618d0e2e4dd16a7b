#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/Rasterizer.h"

using namespace Engine;

namespace {

// Whether pixel (px, py) is drawn by a triangle offset by (ox, oy), worked out on its own: corners
// snapped to 1/256 pixel, the pixel's centre strictly inside every edge, or on an edge that its
// side of the triangle owns (one whose inside lies to its right, or below a level edge).
bool Covers(const RasterVertex (&tri)[3], float ox, float oy, int px, int py) {
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        X[i] = std::llround(double(tri[i].x + ox) * 256);
        Y[i] = std::llround(double(tri[i].y + oy) * 256);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0) return false;
    if (area < 0) std::swap(X[1], X[2]), std::swap(Y[1], Y[2]);
    const int64_t cx = int64_t(px) * 256 + 128, cy = int64_t(py) * 256 + 128;
    for (int k = 0; k < 3; ++k) {
        const int a = k, b = (k + 1) % 3;
        const int64_t A = Y[a] - Y[b], B = X[b] - X[a];
        const int64_t value = A * (cx - X[a]) + B * (cy - Y[a]);
        const bool owns = A > 0 || (A == 0 && B < 0);
        if (value < 0 || (value == 0 && !owns)) return false;
    }
    return true;
}

// Random triangles, each drawn alone, cover exactly the pixels whose centres they hold: big and
// small, slivers, level and upright edges, corners on pixel centres and far off the frame, under
// a clip and offset the way outline rings are.
TEST(RasterTriangleTest, RandomTrianglesCoverExactlyThePixelsTheirCentresHold) {
    constexpr int kW = 97, kH = 83;
    OffscreenTarget target(kW, kH);
    uint32_t seed = 12345;
    auto rnd = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % uint32_t(n));
    };
    auto coord = [&](int lo, int hi) {
        // Whole and half pixels often (edges through pixel centres), any 1/256 step otherwise.
        const int whole = lo + rnd(hi - lo);
        const int kind = rnd(4);
        return float(whole) + (kind == 0 ? 0.0f : kind == 1 ? 0.5f : float(rnd(256)) / 256.0f);
    };
    const uint32_t index[3] = {0, 1, 2};
    int drawn = 0;
    for (int n = 0; n < 1500; ++n) {
        RasterVertex tri[3];
        const int shape = n % 5;
        const int reach = shape == 4 ? 4000 : 130;  // shape 4: corners far off the frame
        for (auto& v : tri) v.x = coord(-reach, reach), v.y = coord(-reach, reach);
        if (shape == 1) tri[1].y = tri[0].y;  // a level edge
        if (shape == 2) tri[2].x = tri[1].x;  // an upright edge
        if (shape == 3) {                     // a sliver: the third corner close to the first edge
            tri[2].x = (tri[0].x + tri[1].x) / 2 + float(rnd(3)) / 256.0f;
            tri[2].y = (tri[0].y + tri[1].y) / 2 + float(rnd(200)) / 256.0f;
        }
        RasterState st;
        st.clip = n % 3 ? IntRect{0, 0, kW, kH} : IntRect{rnd(30), rnd(30), 60 + rnd(37), 50 + rnd(33)};
        const float ox = n % 7 == 0 ? float(rnd(7) - 3) : 0.0f, oy = n % 7 == 0 ? float(rnd(7) - 3) : 0.0f;
        std::fill(target.pixels().begin(), target.pixels().end(), Color32(0, 0, 0, 0));
        RasterTriangles(target, st, tri, 3, index, 3, ox, oy);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool inClip = x >= st.clip.x0 && x < st.clip.x1 && y >= st.clip.y0 && y < st.clip.y1;
                const bool want = inClip && Covers(tri, ox, oy, x, y);
                const bool got = target.pixels()[size_t(y) * kW + x].a != 0;
                drawn += got;
                ASSERT_EQ(got, want) << "triangle " << n << " (" << tri[0].x << "," << tri[0].y << ") ("
                                     << tri[1].x << "," << tri[1].y << ") (" << tri[2].x << "," << tri[2].y
                                     << ") offset " << ox << "," << oy << " pixel " << x << "," << y;
            }
    }
    EXPECT_GT(drawn, 100000);  // the triangles do reach the frame
}

}  // namespace
