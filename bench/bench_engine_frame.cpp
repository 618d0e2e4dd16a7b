// Engine overhead of one frame with 2,000 active objects that each have an Update.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace {
// Update does almost nothing, adding one float to another, so the measured frame time is mostly
// the engine's cost of reaching each object.
class Spinner : public Engine::MonoBehaviour {
  public:
    void Update() override { angle += Engine::Time::deltaTime(); }
    float angle = 0;
};

void BM_FrameWith2000Updates(benchmark::State& state) {
    Engine::SetCurrentClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    auto* root = Engine::GameObject::Create("Root");
    // Every twentieth object hangs from the root and the next 19 go under it, since it is then the
    // root's last child. So 0 holds 1 to 19, 20 holds 21 to 39, giving 100 groups.
    for (int i = 0; i < 2000; ++i) {
        // A shallow hierarchy, as screens have.
        auto* parent = i % 20 == 0
                           ? root
                           : root->transform()->GetChild(root->transform()->childCount() - 1)->gameObject();
        auto* go = Engine::GameObject::Create("Obj", parent->transform());
        go->AddComponent<Spinner>();
    }
    // One untimed frame first, so work done only on the first frame stays out of the figure.
    Engine::Runtime::Frame();
    for (auto _ : state) Engine::Runtime::Frame();
    state.counters["updates"] = static_cast<double>(Engine::Runtime::updateCount());
    Engine::Runtime::Reset();
}
BENCHMARK(BM_FrameWith2000Updates)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
