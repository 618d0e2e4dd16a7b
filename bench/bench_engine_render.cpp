// One offscreen frame of a busy screen at 562 x 1218, and the same screen on a 450 x 975 phone
// (budget there: under 4 ms): a background, 299 images cut from a few textures at the canvas scale,
// and 100 short texts as 12 glyph quads each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/BoxBlur.h"
#include "engine/render/FrameChangeCheck.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftMaskArea.h"

namespace {

using namespace Engine;

constexpr int kW = 562, kH = 1218;

std::shared_ptr<Texture2D> Pattern(int size, uint32_t seed) {
    auto t = std::make_shared<Texture2D>(size, size);
    uint32_t s = seed;
    auto& px = t->mutablePixels();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            s = s * 1664525u + 1013904223u;
            // A round shape with soft edges, like an icon with transparent corners.
            float dx = x - size / 2.0f, dy = y - size / 2.0f;
            float d = (dx * dx + dy * dy) / (size * size / 4.0f);
            uint8_t a = d < 0.8f ? 255 : d < 1.0f ? uint8_t((1.0f - d) * 5 * 255) : 0;
            px[size_t(y) * size + x] = Color32(uint8_t(s >> 24), uint8_t(x * 2), uint8_t(y * 2), a);
        }
    return t;
}

void AddQuad(DrawList& l, float x0, float y0, float x1, float y1, Vector4 uv, Color32 c,
             const std::shared_ptr<Texture2D>& tex) {
    DrawCommand cmd;
    const float xs[4] = {x0, x0, x1, x1}, ys[4] = {y0, y1, y1, y0};
    const float us[4] = {uv.x, uv.x, uv.z, uv.z}, vs[4] = {uv.y, uv.w, uv.w, uv.y};
    for (int i = 0; i < 4; ++i) {
        UIVertex v;
        v.position = {xs[i], ys[i], 0};
        v.uv0 = {us[i], vs[i], 0, 0};
        v.color = c;
        cmd.vertices.push_back(v);
    }
    cmd.indices = {0, 1, 2, 2, 3, 0};
    cmd.texture = tex;
    l.commands.push_back(std::move(cmd));
}

// `scale`: the canvas scale, 1 at 562 x 1218 (0.8 puts the same screen on 450 x 975).
DrawList BusyScreen(float scale = 1) {
    DrawList l;
    auto background = Pattern(512, 1);
    background->Resize(281, 609);  // half the screen, stretched up like a background image
    for (auto& p : background->mutablePixels()) p = Color32(120, 160, 200, 255);
    AddQuad(l, 0, 0, kW * scale, kH * scale, {0, 0, 1, 1}, Color32(255, 255, 255, 255), background);
    std::vector<std::shared_ptr<Texture2D>> icons = {Pattern(128, 2), Pattern(128, 3), Pattern(96, 4),
                                                     Pattern(160, 5)};
    uint32_t s = 7;
    auto rnd = [&s](int n) {
        s = s * 1664525u + 1013904223u;
        return int((s >> 8) % uint32_t(n));
    };
    for (int i = 0; i < 299; ++i) {
        // Icons of 36..90 pixels: reference-sized art drawn at the half-size canvas scale.
        float size = 36.0f + float(rnd(55));
        float x = float(rnd(kW - 90)) + 0.25f, y = float(rnd(kH - 90)) + 0.5f;
        Color32 tint = i % 3 ? Color32(255, 255, 255, 255) : Color32(255, 230, 200, 255);
        AddQuad(l, x * scale, y * scale, (x + size) * scale, (y + size) * scale, {0, 0, 1, 1}, tint,
                icons[size_t(i) % icons.size()]);
    }
    // A glyph atlas: 16 x 16 cells of 16 pixels; glyphs drawn at their own size.
    auto glyphs = std::make_shared<Texture2D>(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            glyphs->SetPixel(
                x, y,
                Color32(255, 255, 255, uint8_t(((x % 16) > 3 && (x % 16) < 12 && (y % 16) > 2) ? 255 : 0)));
    for (int t = 0; t < 100; ++t) {
        DrawCommand text;
        float x = float(rnd(kW - 160)) + 0.3f, y = float(rnd(kH - 20)) + 0.6f;
        for (int g = 0; g < 12; ++g) {
            int cell = rnd(256);
            float u0 = (cell % 16) * 16 / 256.0f, v0 = (cell / 16) * 16 / 256.0f, u1 = u0 + 14 / 256.0f,
                  v1 = v0 + 16 / 256.0f;
            float gx = x + g * 12.0f;
            const float xs[4] = {gx * scale, gx * scale, (gx + 14) * scale, (gx + 14) * scale},
                        ys[4] = {y * scale, (y + 16) * scale, (y + 16) * scale, y * scale};
            const float us[4] = {u0, u0, u1, u1}, vs[4] = {v0, v1, v1, v0};
            uint32_t base = uint32_t(text.vertices.size());
            for (int k = 0; k < 4; ++k) {
                UIVertex v;
                v.position = {xs[k], ys[k], 0};
                v.uv0 = {us[k], vs[k], 0, 0};
                v.color = Color32(40, 30, 20, 255);
                text.vertices.push_back(v);
            }
            text.indices.insert(text.indices.end(), {base, base + 1, base + 2, base + 2, base + 3, base});
        }
        text.texture = glyphs;
        l.commands.push_back(std::move(text));
    }
    return l;
}

void BM_RenderBusyScreen(benchmark::State& state) {
    DrawList list = BusyScreen();
    OffscreenTarget target(kW, kH);
    Renderer renderer;
    renderer.SetMaxThreads(int(state.range(0)));
    for (auto _ : state) {
        renderer.Render(list, target, Color32(0, 0, 0, 255));
        benchmark::DoNotOptimize(target.pixels().data());
    }
    state.counters["commands"] = double(renderer.lastStats().commands);
    state.counters["triangles"] = double(renderer.lastStats().triangles);
}
// Arg: threads (0 = all the renderer's bands; 1 = the calling thread alone). The budget is for 0.
BENCHMARK(BM_RenderBusyScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderBusyScreenAt450x975(benchmark::State& state) {
    DrawList list = BusyScreen(0.8f);
    OffscreenTarget target(450, 975);
    Renderer renderer;
    renderer.SetMaxThreads(int(state.range(0)));
    for (auto _ : state) {
        renderer.Render(list, target, Color32(0, 0, 0, 255));
        benchmark::DoNotOptimize(target.pixels().data());
    }
}
// Arg: threads, as above. The budget is for 1.
BENCHMARK(BM_RenderBusyScreenAt450x975)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame of the busy screen while a tween moves one icon a pixel a frame: finding what changed
// and drawing it again there, the way the window does (budget: under a fifth of a whole frame,
// BM_RenderBusyScreen on the same threads).
void BM_RenderBusyScreenTweenFrame(benchmark::State& state) {
    DrawList list = BusyScreen();
    OffscreenTarget target(kW, kH);
    Renderer renderer;
    renderer.SetMaxThreads(int(state.range(0)));
    FrameChangeCheck changes;
    const Color32 clear(0, 0, 0, 255);
    changes.Changed(list, kW, kH, clear);
    renderer.Render(list, target, clear);
    DrawCommand& moving = list.commands[150];
    int step = 0;
    for (auto _ : state) {
        const float dx = (step++ / 40) % 2 ? -1.0f : 1.0f;  // back and forth over 40 pixels
        for (auto& v : moving.vertices) v.position.x += dx;
        if (changes.Changed(list, kW, kH, clear)) renderer.RenderRegion(list, target, clear, changes.dirty());
        benchmark::DoNotOptimize(target.pixels().data());
    }
    state.counters["dirty_px"] =
        double(changes.dirty().x1 - changes.dirty().x0) * double(changes.dirty().y1 - changes.dirty().y0);
}
BENCHMARK(BM_RenderBusyScreenTweenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A quad of `size` turned by `degrees` around its centre (cx, cy).
void AddTurnedQuad(DrawList& l, float cx, float cy, float w, float h, float degrees, Color32 c,
                   const std::shared_ptr<Texture2D>& tex, std::shared_ptr<Material> mat = nullptr) {
    AddQuad(l, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, {0, 0, 1, 1}, c, tex);
    l.commands.back().material = std::move(mat);
    if (degrees == 0) return;
    float a = degrees * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
    for (auto& v : l.commands.back().vertices) {
        float dx = v.position.x - cx, dy = v.position.y - cy;
        v.position.x = cx + dx * cs - dy * sn;
        v.position.y = cy + dx * sn + dy * cs;
    }
}

// The tile board as the match scene draws it at `scale` (1 = 450 x 975): a background, 150
// tiles in layers (a shadow, a base and a face each; 20 of them turned, 8 outlined), a slot bar
// of 7 slots holding 5 tiles, and a HUD of a top bar, three currency cells, boosters and texts.
DrawList TileBoard(float scale) {
    DrawList l;
    const float W = 450 * scale, H = 975 * scale;
    auto bg = Pattern(256, 11);
    AddQuad(l, 0, 0, W, H, {0, 0, 1, 1}, Color32(255, 255, 255, 255), bg);
    auto shadow = Pattern(64, 12), base = Pattern(96, 13);
    std::vector<std::shared_ptr<Texture2D>> faces;
    for (int i = 0; i < 12; ++i) faces.push_back(Pattern(80, 20 + uint32_t(i)));
    auto outline = Material::Create("Drelk/SpriteOutline");
    outline->SetFloat("_Outline", 1);
    outline->SetFloat("_OutlineSize", 3);
    outline->SetColor("_OutlineColor", Color(1, 0.9f, 0.2f, 1));
    const float tile = 56 * scale;
    int n = 0;
    for (int layer = 0; layer < 5 && n < 150; ++layer)
        for (int row = 0; row < 8 && n < 150; ++row)
            for (int col = 0; col < 6 && n < 150; ++col, ++n) {
                if ((row * 6 + col + layer) % 5 == 4 && layer > 0) continue;  // holes in the upper layers
                float cx = (60 + col * 62 + layer * 14) * scale, cy = (280 + row * 66 + layer * 16) * scale;
                float turn = n % 7 == 3 && n < 140 ? 15.0f * float(1 + n % 3) : 0.0f;
                AddTurnedQuad(l, cx + 3 * scale, cy - 4 * scale, tile, tile, turn, Color32(0, 0, 0, 90),
                              shadow);
                AddTurnedQuad(l, cx, cy, tile, tile, turn, Color32(255, 255, 255, 255), base);
                bool outlined = n % 19 == 5;
                AddTurnedQuad(l, cx, cy, tile * 0.8f, tile * 0.8f, turn,
                              layer < 4 ? Color32(255, 255, 255, 255) : Color32(150, 150, 150, 255),
                              faces[size_t(n) % faces.size()], outlined ? outline : nullptr);
            }
    // The slot bar and what sits in it.
    AddQuad(l, 10 * scale, 110 * scale, 440 * scale, 180 * scale, {0, 0, 1, 1}, Color32(90, 60, 40, 230),
            base);
    for (int i = 0; i < 7; ++i) {
        float cx = (42 + i * 61) * scale, cy = 145 * scale;
        AddTurnedQuad(l, cx, cy, tile, tile, 0, Color32(255, 255, 255, 200), shadow);
        if (i < 5)
            AddTurnedQuad(l, cx, cy, tile * 0.8f, tile * 0.8f, 0, Color32(255, 255, 255, 255),
                          faces[size_t(i)]);
    }
    // The HUD.
    auto icon = Pattern(64, 40);
    AddQuad(l, 0, H - 90 * scale, W, H, {0, 0, 1, 1}, Color32(40, 50, 90, 240), base);
    for (int i = 0; i < 3; ++i) {
        float x = (20 + i * 140) * scale, y = H - 70 * scale;
        AddQuad(l, x, y, x + 120 * scale, y + 44 * scale, {0, 0, 1, 1}, Color32(255, 255, 255, 255), base);
        AddQuad(l, x + 2 * scale, y + 2 * scale, x + 42 * scale, y + 42 * scale, {0, 0, 1, 1},
                Color32(255, 255, 255, 255), icon);
    }
    for (int i = 0; i < 4; ++i) {
        float x = (30 + i * 105) * scale, y = 20 * scale;
        AddQuad(l, x, y, x + 76 * scale, y + 76 * scale, {0, 0, 1, 1}, Color32(255, 255, 255, 255), icon);
    }
    return l;
}

void BM_RenderTileBoard(benchmark::State& state) {
    const float scale = float(state.range(0));
    DrawList list = TileBoard(scale);
    OffscreenTarget target(int(450 * scale), int(975 * scale));
    Renderer renderer;
    renderer.SetMaxThreads(int(state.range(1)));
    for (auto _ : state) {
        renderer.Render(list, target, Color32(0, 0, 0, 255));
        benchmark::DoNotOptimize(target.pixels().data());
    }
    state.counters["commands"] = double(renderer.lastStats().commands);
    state.counters["triangles"] = double(renderer.lastStats().triangles);
}
// Args: scale (1 = 450 x 975, 2 = 900 x 1950, a 2x display) and threads. Budget: 450 x 975 on 8
// threads under 4 ms.
BENCHMARK(BM_RenderTileBoard)
    ->Args({1, 8})
    ->Args({1, 1})
    ->Args({2, 8})
    ->Args({2, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A full-screen backdrop blur over a busy picture (budget at 450 x 975: under 2 ms). The source
// changes every frame (a moving tile), so the blur's cache never helps here.
void BM_BlurFullScreen(benchmark::State& state) {
    const float scale = float(state.range(0));
    const int w = int(450 * scale), h = int(975 * scale);
    DrawList list = TileBoard(scale);
    auto blur = Material::Create("Drelk/Blur");
    blur->SetFloat("_BlurSize", 8);
    AddQuad(list, 0, 0, float(w), float(h), {0, 0, 1, 1}, Color32(255, 255, 255, 255), nullptr);
    list.commands.back().material = blur;
    OffscreenTarget target(w, h);
    Renderer renderer;
    renderer.SetMaxThreads(int(state.range(1)));
    renderer.Render(list, target, Color32(0, 0, 0, 255));
    BoxBlur box;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        target.row(h / 2)[frame % w] = Color32(uint8_t(frame), 0, 0, 255);
        box.Apply(target, {{0, 0, w, h}, 8, 2, MaskTest::None, 0, int(state.range(1))});
        benchmark::DoNotOptimize(target.pixels().data());
    }
}
BENCHMARK(BM_BlurFullScreen)
    ->Args({1, 8})
    ->Args({1, 1})
    ->Args({2, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The busy screen with a scrolling list in its middle (y 300..900) whose items are drawn through the
// list's soft mask, which fades them out over 75 pixels at its top and bottom (budget: under 4 ms,
// as without it). Arg 1 masks every command over the whole screen instead: the worst case.
void BM_RenderBusyScreenSoftMasked(benchmark::State& state) {
    DrawList list = BusyScreen();
    const bool everything = state.range(1) != 0;
    const float y0 = everything ? 0.0f : 300.0f, y1 = everything ? float(kH) : 900.0f;
    auto fade = std::make_shared<Texture2D>(4, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 4; ++x) {
            const int edge = std::min(y, 63 - y);
            fade->SetPixel(x, y, Color32(255, 255, 255, uint8_t(edge >= 8 ? 255 : edge * 32)));
        }
    auto area = std::make_shared<SoftMaskArea>();
    area->texture = fade;
    area->ux = 4.0 / kW, area->vy = 64.0 / (y1 - y0), area->v0 = -64.0 * y0 / (y1 - y0);
    area->tx1 = 4, area->ty1 = 64;
    for (size_t i = 1; i < list.commands.size(); ++i) {
        const float y = list.commands[i].vertices[0].position.y;
        if (y >= y0 && y < y1) list.commands[i].softMask = area;
    }
    OffscreenTarget target(kW, kH);
    Renderer renderer;
    renderer.SetMaxThreads(int(state.range(0)));
    for (auto _ : state) {
        renderer.Render(list, target, Color32(0, 0, 0, 255));
        benchmark::DoNotOptimize(target.pixels().data());
    }
}
BENCHMARK(BM_RenderBusyScreenSoftMasked)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A story video frame drawn full screen at 562 x 1218 from its render target, at the design's
// 1125 x 2436 (arg 1) or at half that (arg 0), on all the renderer's bands.
void BM_RenderStoryVideoFrame(benchmark::State& state) {
    const int w = state.range(0) ? 1125 : 562, h = state.range(0) ? 2436 : 1218;
    auto frame = std::make_shared<Texture2D>(w, h);
    auto& px = frame->mutablePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[size_t(y) * w + x] = Color32(uint8_t(x), uint8_t(y), 90, 255);
    DrawList list;
    AddQuad(list, 0, 0, kW, kH, {0, 0, 1, 1}, Color32(255, 255, 255, 255), frame);
    OffscreenTarget target(kW, kH);
    Renderer renderer;
    for (auto _ : state) {
        renderer.Render(list, target, Color32(0, 0, 0, 255));
        benchmark::DoNotOptimize(target.pixels().data());
    }
}
BENCHMARK(BM_RenderStoryVideoFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
