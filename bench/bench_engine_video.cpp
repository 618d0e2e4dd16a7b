// Decoding one story video frame and scaling it into the player's render target, at the story's
// 1125 x 2436 target (arg 1) or at half that (arg 0). A video frame comes every 1/30 s; the frame
// of the game that decodes it must still fit its budget.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/render/Texture.h"
#include "engine/time/Clock.h"
#include "engine/video/VideoPlayer.h"

namespace {

void BM_StoryVideoFrame(benchmark::State& state) {
    Engine::SetCurrentClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::Runtime::SetManualStep(1.0 / 30);
    const bool full = state.range(0) != 0;
    auto target = std::make_shared<Engine::RenderTexture>(full ? 1125 : 562, full ? 2436 : 1218);
    auto* go = Engine::GameObject::Create("Video");
    auto* video = go->AddComponent<Engine::VideoPlayer>();
    video->SetPlayOnAwake(false);
    video->SetIsLooping(true);
    video->SetTargetTexture(target);
    video->SetUrl(std::string(DRELK_DATA) + "/Story/Video/rooftop_night.mp4");
    video->Play();
    for (int i = 0; i < 3; ++i) Engine::Runtime::Frame();  // opened and the first frame shown
    const int64_t before = video->decodedFrames();
    for (auto _ : state) {
        Engine::Runtime::Frame();
        benchmark::DoNotOptimize(target->pixels().data());
    }
    state.counters["decoded"] = double(video->decodedFrames() - before);
    Engine::Runtime::Reset();
}
BENCHMARK(BM_StoryVideoFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
