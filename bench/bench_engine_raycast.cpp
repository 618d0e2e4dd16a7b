// Raycasting a tap through 1,000 UI graphics (budget: under 0.1 ms). Each raycast walks the canvas
// afresh, as a tap from outside the event system's own frame step does, so the figure includes
// reading every graphic's layout, not just the hit tests.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

namespace {

using namespace Engine;

GameObject* Place(const std::string& name, Transform* parent, Rect r) {
    GameObject* go = GameObject::CreateUI(name, parent);
    RectTransform* rt = go->rectTransform();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({r.x, r.y});
    rt->SetSizeDelta({r.width, r.height});
    return go;
}

// 1,000 images on the reference screen: 40 rows of 25 icons, each row a panel image with 24
// icons, the way lists and grids of a shop page are built. `stacked` piles them all on one spot
// instead, so the tap hits every one.
void BuildScene(bool stacked) {
    SetCurrentClock(std::make_shared<ManualClock>());
    Runtime::Reset();
    Screen::SetSize(1125, 2436);
    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<CanvasScaler>();
    canvasGo->AddComponent<GraphicRaycaster>();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    for (int row = 0; row < 40; ++row) {
        Rect panelRect = stacked ? Rect{500, 1200, 100, 100} : Rect{0, row * 60.0f, 1125, 58};
        GameObject* panel = Place("Row" + std::to_string(row), canvasGo->transform(), panelRect);
        panel->AddComponent<Image>();
        for (int i = 0; i < 24; ++i) {
            Rect r = stacked ? Rect{0, 0, 100, 100} : Rect{i * 46.0f, 2, 44, 54};
            Place("Icon" + std::to_string(i), panel->transform(), r)->AddComponent<Image>();
        }
    }
    Runtime::RunFrames(2);
}

void Raycast(benchmark::State& state, bool stacked, Vector2 tap) {
    BuildScene(stacked);
    EventSystem* es = EventSystem::current();
    PointerEventData data;
    data.position = tap;
    std::vector<RaycastResult> results;
    for (auto _ : state) {
        es->RaycastAll(data, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = static_cast<double>(results.size());
    Runtime::Reset();
}

void BM_RaycastTapThrough1000Graphics(benchmark::State& state) {
    Raycast(state, false, {560, 1250});
}
void BM_RaycastTapHitting1000StackedGraphics(benchmark::State& state) {
    Raycast(state, true, {550, 1250});
}

// For comparison: the draw list of the same 1,000 graphics, built once a drawn frame.
void BM_DrawList1000Graphics(benchmark::State& state) {
    BuildScene(false);
    DrawList list;
    for (auto _ : state) {
        list.Clear();
        CanvasTree::BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    Runtime::Reset();
}

}  // namespace

BENCHMARK(BM_RaycastTapThrough1000Graphics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RaycastTapHitting1000StackedGraphics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawList1000Graphics)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
