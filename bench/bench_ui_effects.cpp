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
    for (auto _ : state) {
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

// Arg: threads (8 = the budget's; 1 = the calling thread alone).
BENCHMARK(BM_EffectsFrame)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
