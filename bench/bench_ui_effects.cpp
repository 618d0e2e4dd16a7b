// One frame of a screen full of mesh effects at 450 x 975 (budget: under 4 ms on 8 threads):
// gradient, outlined and underlined texts, grey and glowing icons, three holes in a full-screen
// dim and a blurred world background, every mesh rebuilt in the frame, drawn by the game's
// renderer.
#include <benchmark/benchmark.h>

#include "../tests/ui/effects/EffectsScene.h"
#include "engine/core/Runtime.h"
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

}  // namespace

// Args: threads (8 = the budget's; 1 = the calling thread alone), and whether the blurred
// background moves every frame (1) or stands still (0).
BENCHMARK(BM_EffectsFrame)
    ->Args({8, 0})
    ->Args({8, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
