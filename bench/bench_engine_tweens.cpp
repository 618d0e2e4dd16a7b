// Cost of the tween phase with 1,000 running tweens (budget: under 0.2 ms a frame, release build).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/tween/FrameSystems.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

using namespace Engine;

namespace {

std::vector<float> g_Values(100);

// 600 moves, 200 scales, 100 value tweens and 20 sequences of 5 tweens: 1,000 tweens, all looping
// so none finishes while measured.
void Populate() {
    SetCurrentClock(std::make_shared<ManualClock>());
    Runtime::SetManualStep(1.0 / 45.0);
    Runtime::Reset();
    for (int i = 0; i < 800; ++i) {
        Transform* t = GameObject::Create("tile")->transform();
        if (i < 600)
            Tweens::LocalMove(t, {1.0f * i, 2, 0}, 1.0f + i % 7 * 0.1f).SetLoops(-1, LoopType::Yoyo);
        else
            Tweens::Scale(t, 1.2f, 0.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < 100; ++i)
        Tween::Value(0.0f, 1.0f, 2, [i](float v) { g_Values[static_cast<size_t>(i)] = v; }).SetLoops(-1);
    for (int s = 0; s < 20; ++s) {
        Sequence seq = Sequence::Create();
        for (int k = 0; k < 5; ++k) {
            Transform* t = GameObject::Create("seq")->transform();
            seq.Join(Tweens::LocalMoveY(t, 3, 0.5f + 0.1f * k).SetEase(Ease::OutBack));
        }
        seq.PrependInterval(0.2f).SetLoops(-1);
    }
    Runtime::Frame();  // first steps taken, deltaTime set for the ticks below
}

void BM_TickTweens1000(benchmark::State& state) {
    Populate();
    for (auto _ : state) TickTweens();
    benchmark::DoNotOptimize(g_Values.data());
    state.counters["topLevel"] = Tween::ActiveCount();  // 920: the 20 sequences hold 100 more
    Runtime::Reset();
}
BENCHMARK(BM_TickTweens1000)->Unit(benchmark::kMicrosecond);

// The same inside whole frames, so the cost of the rest of the loop shows beside it.
void BM_Frame1000Tweens(benchmark::State& state) {
    Populate();
    for (auto _ : state) Runtime::Frame();
    benchmark::DoNotOptimize(g_Values.data());
    Runtime::Reset();
}
BENCHMARK(BM_Frame1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
