// One frame of a screen full of mesh effects at 450 x 975 (budget: under 4 ms on 8 threads):
// gradient, outlined and underlined texts, grey and glowing icons, three holes in a full-screen
// dim and a blurred world background, every mesh rebuilt in the frame, drawn by the game's
// renderer.
#include <benchmark/benchmark.h>

#include "../tests/ui/effects/EffectsScene.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSources.h"
#include "engine/render/Renderer.h"

namespace {

using namespace Engine;

void BM_EffectsFrame(benchmark::State& state) {
    Runtime::Reset();
    Screen::SetSize(450, 975);
    meshfx::EffectsScene scene = meshfx::BuildEffectsScene(6);
    Runtime::RunFrames(2);
    Renderer renderer;
    renderer.SetMaxThreads(int(state.range(0)));
    OffscreenTarget frame(450, 975);
    const bool moving = state.range(1) != 0;
    float shift = 0;
    for (auto _ : state) {
        // A background that moves is blurred again; a still one keeps its blurred picture.
        if (moving) scene.background->transform()->SetLocalPosition({shift = shift > 0 ? 0.0f : 0.01f, 0, 0});
        for (Graphic* g : scene.graphics) g->SetVerticesDirty();
        scene.holes->Refresh();
        Canvas::ForceUpdateCanvases();
        DrawList list;
        RenderSources::Collect(list, 450, 975);
        renderer.Render(list, frame, {0, 0, 0, 255});
        benchmark::DoNotOptimize(frame.pixels().data());
    }
    Runtime::Reset();
}

// The background blur's two passes alone on a full-screen picture (the moving case's share).
void BM_BlurPasses(benchmark::State& state) {
    auto material = Material::Create("Drelk/Blur");
    material->SetFloat("_BlurSize", float(state.range(0)));
    material->SetFloat("_Iterations", 1);
    RenderTexture source(450, 975), temp(450, 975), dest(450, 975);
    auto& px = source.mutablePixels();
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = Color32{uint8_t(i * 7), uint8_t(i / 450), uint8_t(i % 450), 255};
    for (auto _ : state) {
        Graphics::Blit(source, temp, material.get(), 0);
        Graphics::Blit(temp, dest, material.get(), 1);
        benchmark::DoNotOptimize(dest.pixels().data());
    }
}

}  // namespace

BENCHMARK(BM_BlurPasses)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Args: threads (8 = the budget's; 1 = the calling thread alone), and whether the blurred
// background moves every frame (1) or stands still (0).
BENCHMARK(BM_EffectsFrame)
    ->Args({8, 0})
    ->Args({8, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
