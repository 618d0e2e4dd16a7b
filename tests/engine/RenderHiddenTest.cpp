// The renderer leaves out pixels a later opaque image covers and those an image's clear texels
// would not change; the picture must come out exactly as if it drew everything: random piles of
// images cut from round, holed, striped and speckled textures (flipped, clamped past their edges,
// wrapped, point and bilinear, tinted, see-through), with masks, outlines, a turned image and a
// blur among them, through whole frames, banded frames and redrawn corners, and textures that
// change between frames. The reference draws every op by itself with the narrowest loops.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "RenderTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/RasterWide.h"
#include "engine/render/Renderer.h"

using namespace Engine;
using rendertest::Quad;

namespace {

constexpr int W = 300, H = 420;
const Color32 kClear{10, 20, 30, 255};

std::shared_ptr<Texture2D> Round(int size) {
    auto t = std::make_shared<Texture2D>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
            float d = (dx * dx + dy * dy) / (size * size / 4.0f);
            uint8_t a = d < 0.7f ? 255 : d < 1.0f ? uint8_t((1.0f - d) * 3 * 255) : 0;
            t->SetPixel(x, y, Color32(uint8_t(x * 5), uint8_t(y * 5), 140, a));
        }
    return t;
}

// Two sprites side by side: a block with a clear hole, and a ring.
std::shared_ptr<Texture2D> Atlas() {
    auto t = std::make_shared<Texture2D>(128, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            uint8_t a = 0;
            if (x < 64)
                a = (x > 20 && x < 40 && y > 24 && y < 36) ? 0 : 255;
            else {
                float dx = x - 96.0f, dy = y - 32.0f, r = std::sqrt(dx * dx + dy * dy);
                a = r > 12 && r < 28 ? 255 : (r >= 28 && r < 30 ? 100 : 0);
            }
            t->SetPixel(x, y, Color32(uint8_t(200 - x), uint8_t(y * 3), uint8_t(x), a));
        }
    return t;
}

std::shared_ptr<Texture2D> Striped(bool point) {
    auto t = std::make_shared<Texture2D>(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            t->SetPixel(x, y, Color32(uint8_t(x * 6), 90, uint8_t(y * 6), (x / 5) % 3 == 2 ? 0 : 255));
    if (point) t->SetFilterMode(FilterMode::Point);
    return t;
}

std::shared_ptr<Texture2D> Opaque(bool repeat) {
    auto t = std::make_shared<Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            t->SetPixel(x, y, Color32(uint8_t(x * 8), uint8_t(255 - y * 8), 60, 255));
    if (repeat) t->SetWrapMode(WrapMode::Repeat);
    return t;
}

std::shared_ptr<Texture2D> Speckled() {
    auto t = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t->SetPixel(x, y, Color32(30, uint8_t(x * 4), 200, (x + y) % 2 ? 255 : 0));
    return t;
}

struct Textures {
    std::vector<std::shared_ptr<Texture2D>> all = {Round(48),     Atlas(),      Striped(false), Striped(true),
                                                   Opaque(false), Opaque(true), Speckled(),     nullptr};
};

DrawList Pile(uint32_t seed, const Textures& tex, bool blur) {
    std::mt19937 rng(seed);
    auto uni = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
    DrawList l;
    l.commands.push_back(Quad(0, 0, W, H, Color32(255, 255, 255, 255), tex.all[4]));
    for (int i = 0; i < 70; ++i) {
        float x = uni(-30, W), y = uni(-30, H), w = uni(8, 160), h = uni(8, 160);
        const auto& t = tex.all[size_t(pick(int(tex.all.size())))];
        Vector4 uv{uni(-0.2f, 0.5f), uni(-0.2f, 0.5f), uni(0.5f, 1.2f), uni(0.5f, 1.2f)};
        if (t == tex.all[1] && pick(2)) uv = pick(2) ? Vector4{0, 0, 0.5f, 1} : Vector4{0.5f, 0, 1, 1};
        if (pick(4) == 0) std::swap(uv.x, uv.z);  // mirrored
        if (pick(5) == 0) std::swap(uv.y, uv.w);
        const int tint = pick(6);
        Color32 c = tint < 3   ? Color32(255, 255, 255, 255)
                    : tint < 5 ? Color32(uint8_t(pick(256)), uint8_t(pick(256)), 200, 255)
                               : Color32(255, 255, 255, uint8_t(pick(255)));
        DrawCommand q = Quad(x, y, x + w, y + h, c, t, uv);
        const int kind = pick(14);
        if (kind == 0) {  // an outlined image
            q.material = Material::Create("Drelk/SpriteOutline");
            q.material->SetFloat("_Outline", 1);
            q.material->SetFloat("_OutlineSize", float(1 + pick(4)));
            q.material->SetColor("_OutlineColor",
                                 pick(2) ? Color(1, 0.9f, 0.2f, 1) : Color(0.2f, 0.4f, 1, 0.55f));
        } else if (kind == 1) {  // a mask and something drawn through it
            DrawCommand mask = Quad(x, y, x + w, y + h, Color32(255, 255, 255, 255), tex.all[0]);
            mask.stencil = StencilOp::WriteMask;
            mask.showMaskGraphic = pick(2) != 0;
            l.commands.push_back(mask);
            q = Quad(x - 10, y - 10, x + w + 10, y + h + 10, Color32(255, 255, 255, 255), tex.all[4]);
            q.stencilLevel = 1;
            l.commands.push_back(q);
            DrawCommand pop;
            pop.stencil = StencilOp::PopMask;
            l.commands.push_back(pop);
            continue;
        } else if (kind == 2) {  // turned
            const float cx = x + w / 2, cy = y + h / 2, a = uni(0.2f, 1.2f);
            for (auto& v : q.vertices) {
                const float dx = v.position.x - cx, dy = v.position.y - cy;
                v.position.x = cx + dx * std::cos(a) - dy * std::sin(a);
                v.position.y = cy + dx * std::sin(a) + dy * std::cos(a);
            }
        } else if (blur && i == 35) {  // a blur halfway up the pile
            q = Quad(20, 40, 200, 300, Color32(255, 255, 255, 255));
            q.material = Material::Create("Drelk/Blur");
        } else if (kind == 4) {
            q.clip = RectInt{int(x + w / 4), int(y + h / 4), int(w / 2), int(h / 2)};
        }
        l.commands.push_back(q);
    }
    // Bad geometry, skipped wherever it is met and counted once: a corner that is not a number,
    // an index past the corners, and rings moved past the coordinates kept.
    DrawCommand nan = Quad(40, 40, 90, 90, Color32(255, 255, 255, 255), tex.all[4]);
    nan.vertices[2].position.x = std::nanf("");
    DrawCommand past = Quad(140, 200, 190, 250, Color32(255, 255, 255, 255), tex.all[4]);
    past.indices[4] = 9;
    l.commands.push_back(nan);
    l.commands.push_back(past);
    // An outline reaching to the edge of the coordinates kept: its outer rings fall past it.
    DrawCommand edge = Quad(200, 10, 1048574, 30, Color32(255, 255, 255, 255), tex.all[4]);
    edge.material = Material::Create("Drelk/SpriteOutline");
    edge.material->SetFloat("_Outline", 1);
    edge.material->SetFloat("_OutlineSize", 4);
    l.commands.push_back(edge);
    return l;
}

void ExpectSame(const OffscreenTarget& a, const OffscreenTarget& b, const std::string& what) {
    ASSERT_EQ(a.pixels().size(), b.pixels().size());
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i)
        if (std::memcmp(&a.pixels()[i], &b.pixels()[i], sizeof(Color32)) != 0 && differ++ == 0) first = i;
    EXPECT_EQ(differ, 0u) << what << ": first at (" << first % size_t(a.width()) << ", "
                          << first / size_t(a.width()) << ")";
    EXPECT_EQ(a.maskLevels(), b.maskLevels()) << what;
}

}  // namespace

TEST(RenderHiddenTest, SkippingHiddenAndClearPixelsChangesNoPixel) {
    Textures tex;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const bool blur = seed % 3 == 0;
        const DrawList list = Pile(seed, tex, blur);
        OffscreenTarget expected(W, H), got(W, H);
        // The reference: every op drawn by itself, two pixels a step.
        Renderer all, skipping;
        all.SetSkipHidden(false);
        all.SetMaxThreads(1);
        Raster::AllowWideLanes(false);
        all.Render(list, expected, kClear);
        Raster::AllowWideLanes(true);
        skipping.SetMaxThreads(seed % 2 ? 1 : 0);  // one thread, or bands
        // A texture's shape is known from its second frame on.
        for (int frame = 0; frame < 3; ++frame) {
            skipping.Render(list, got, kClear);
            ExpectSame(expected, got, "seed " + std::to_string(seed) + " frame " + std::to_string(frame));
            EXPECT_EQ(skipping.lastStats().triangles, all.lastStats().triangles) << "seed " << seed;
            EXPECT_EQ(skipping.lastStats().skippedTriangles, all.lastStats().skippedTriangles)
                << "seed " << seed;
        }
        if (blur) continue;  // a frame with a blur is always drawn whole
        // A redrawn corner and two apart, over what the last frame left: each pixel as in the whole frame.
        const std::vector<IntRect> corners{{40, 60, 190, 250}, {7, 300, 61, 333}, {230, 10, 299, 90}};
        for (const std::vector<IntRect>& regions : {std::vector<IntRect>{corners[0]}, corners}) {
            for (const IntRect& c : regions)
                for (int y = c.y0; y < c.y1; ++y)
                    for (int x = c.x0; x < c.x1; ++x) got.row(y)[x] = Color32(1, 2, 3, 4);
            skipping.RenderRegions(list, got, kClear, regions);
            ExpectSame(expected, got,
                       "seed " + std::to_string(seed) + " regions " + std::to_string(regions.size()));
            // The parts pass by what misses them, yet count the whole frame's triangles.
            EXPECT_EQ(skipping.lastStats().triangles, all.lastStats().triangles) << "seed " << seed;
            EXPECT_EQ(skipping.lastStats().skippedTriangles, all.lastStats().skippedTriangles)
                << "seed " << seed;
        }
    }
}

TEST(RenderHiddenTest, ATextureThatChangesOrATargetThatResizesIsDrawnAsItIsNow) {
    Textures tex;
    const DrawList list = Pile(6, tex, true);
    Renderer skipping, all;
    all.SetSkipHidden(false);
    OffscreenTarget got(W, H), expected(W, H);
    for (int frame = 0; frame < 3; ++frame) skipping.Render(list, got, kClear);
    // The opaque texture turns see-through in places: what lies under it shows again.
    auto& px = tex.all[4]->mutablePixels();
    for (size_t i = 0; i < px.size(); i += 3) px[i].a = 0;
    tex.all[0]->mutablePixels()[48 * 24 + 24].a = 10;
    for (int frame = 0; frame < 3; ++frame) {
        skipping.Render(list, got, kClear);
        all.Render(list, expected, kClear);
        ExpectSame(expected, got, "after the change, frame " + std::to_string(frame));
    }
    // Another size, and back.
    OffscreenTarget small(W / 2, H / 2), smallExpected(W / 2, H / 2);
    skipping.Render(list, small, kClear);
    all.Render(list, smallExpected, kClear);
    ExpectSame(smallExpected, small, "smaller target");
    skipping.Render(list, got, kClear);
    ExpectSame(expected, got, "back to the first size");
}
