// Outline rings drawn at once must come out as the rings drawn one by one: a silhouette rectangle
// moved by whole pixels, clipped, started left of a redrawn part's clip, under cover marks, over
// see-through and clear texels; and what cannot be done that way is refused, drawing nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/RasterWide.h"
#include "engine/render/Rasterizer.h"

using namespace Engine;

namespace {

constexpr int kW = 120, kH = 90;

Texture2D Ring() {
    Texture2D t(40, 30);
    uint32_t seed = 7;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const float dx = x - 19.5f, dy = y - 14.5f, d = std::sqrt(dx * dx + dy * dy);
            const uint8_t a = d > 14 ? 0 : d > 11 ? uint8_t(seed >> 24) : y % 5 == 0 ? 0 : 255;
            t.SetPixel(x, y, Color32(uint8_t(seed >> 8), uint8_t(seed >> 16), 90, a));
        }
    return t;
}

// The offsets an outline of `size` draws, in its order.
void Offsets(int size, std::vector<float>& dx, std::vector<float>& dy) {
    for (int r = 1; r <= size; ++r) {
        const int d = std::max(1, int(std::lround(r * 0.7071f)));
        const int o[8][2] = {{r, 0}, {-r, 0}, {0, r}, {0, -r}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (auto& k : o) dx.push_back(float(k[0])), dy.push_back(float(k[1]));
    }
}

void Background(OffscreenTarget& t) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            t.row(y)[x] = Color32(uint8_t(x * 2), uint8_t(y * 3), uint8_t(x + y), uint8_t(x * 7 + 40));
}

struct Case {
    const char* name;
    float x0, y0, x1, y1;
    IntRect clip{0, 0, kW, kH};
    int size = 3;
    Color32 color{255, 240, 60, 255}, tint{255, 255, 255, 255};
    bool spanClip = false, cover = false, point = false, turned = false, masked = false;
    float shift = 0;  // added to every offset
    int atOnce = 1;   // 1: drawn at once; 0: refused; -1: either
};

TEST(RasterCopiesTest, RingsAtOnceMatchRingsOneByOne) {
    if (!Raster::HasWideLanes()) GTEST_SKIP() << "no four-pixel lanes on this processor";
    Texture2D tex = Ring();
    std::vector<uint32_t> cover(size_t((kW + 3) / 4) * kH);
    for (size_t i = 0; i < cover.size(); ++i) cover[i] = uint32_t(90 + (i * 7919) % 21);  // about 100
    const Case plain{"plain", 20.3f, 15.6f, 70.8f, 52.1f};
    auto variant = [&](const char* name, auto&& change) {
        Case c = plain;
        c.name = name;
        change(c);
        return c;
    };
    const Case cases[] = {
        plain,
        variant("see-through colour and tint",
                [](Case& c) {
                    c.size = 4, c.color = {40, 90, 255, 120}, c.tint = {200, 255, 255, 170};
                }),
        {"scaled down, one ring", 5.5f, 8.25f, 31.0f, 27.75f, {}, 1},
        {"scaled up, sixteen rings", 15, 12, 100.5f, 80.5f, {}, 16},
        {"off the frame's bottom", 30.2f, -9.9f, 60.7f, 25.0f},
        variant("clipped at the top and bottom (bands)",
                [](Case& c) {
                    c.clip = {0, 24, kW, 41};
                }),
        variant("clipped at the right",
                [](Case& c) {
                    c.clip = {0, 0, 55, kH};
                }),
        variant("clip missing every ring",
                [](Case& c) {
                    c.clip = {0, 70, kW, kH};
                }),
        variant("under cover marks", [](Case& c) { c.cover = true; }),
        // A part of the frame drawn again: the columns come from the whole frame's clip.
        variant("redrawn part starting inside the rectangle",
                [](Case& c) {
                    c.clip = {40, 0, 90, kH}, c.spanClip = true;
                }),
        // Left of the clip each copy works its columns out from the clip's edge, where they may
        // round apart: then refused.
        variant("off the frame's left",
                [](Case& c) { c.x0 = -12.4f, c.y0 = -9.9f, c.x1 = 30.2f, c.y1 = 25.0f, c.atOnce = -1; }),
        // Refused: the result would not be the same done at once.
        variant("offsets not whole pixels", [](Case& c) { c.size = 2, c.shift = 0.5f, c.atOnce = 0; }),
        variant("point sampled", [](Case& c) { c.size = 2, c.point = true, c.atOnce = 0; }),
        variant("turned", [](Case& c) { c.size = 2, c.turned = true, c.atOnce = 0; }),
        variant("through a mask", [](Case& c) { c.size = 2, c.masked = true, c.atOnce = 0; }),
    };
    for (const Case& c : cases) {
        Texture2D t = tex;
        if (c.point) t.SetFilterMode(FilterMode::Point);
        RasterVertex v[4];
        const float xs[4] = {c.x0, c.x0, c.x1, c.x1}, ys[4] = {c.y0, c.y1, c.y1, c.y0};
        const float us[4] = {0, 0, 1, 1}, vs[4] = {0, 1, 1, 0};
        for (int i = 0; i < 4; ++i) v[i] = {xs[i], ys[i], us[i], vs[i], c.tint};
        if (c.turned) v[1].x += 0.6f, v[3].x -= 0.6f;
        const uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
        RasterState st;
        st.clip = c.clip;
        st.texture = &t;
        st.bilinear = !c.point;
        st.silhouette = true;
        st.silhouetteColor = c.color;
        if (c.spanClip) st.spanClip = true, st.spanX0 = 0, st.spanX1 = kW;
        if (c.cover) st.cover = cover.data(), st.coverStride = (kW + 3) / 4, st.coverMine = 100;
        if (c.masked) st.maskTest = MaskTest::AtLeast, st.maskRef = 0;
        std::vector<float> dx, dy;
        Offsets(c.size, dx, dy);
        for (auto& d : dx) d += c.shift;
        OffscreenTarget one(kW, kH), once(kW, kH);
        Background(one);
        Background(once);
        RasterStats oneStats, onceStats;
        for (size_t k = 0; k < dx.size(); ++k)
            RasterTriangles(one, st, v, 4, idx, 6, dx[k], dy[k], &oneStats);
        const bool atOnce =
            RasterOffsetCopies(once, st, v, 4, idx, 6, dx.data(), dy.data(), int(dx.size()), &onceStats);
        if (c.atOnce >= 0) EXPECT_EQ(atOnce, c.atOnce == 1) << c.name;
        if (atOnce) {
            EXPECT_EQ(once.pixels(), one.pixels()) << c.name;
            EXPECT_EQ(onceStats.triangles, oneStats.triangles) << c.name;
        } else {
            OffscreenTarget untouched(kW, kH);
            Background(untouched);
            EXPECT_EQ(once.pixels(), untouched.pixels()) << c.name << ": refused, yet drew";
        }
    }
}

}  // namespace
