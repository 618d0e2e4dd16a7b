// Instantiating a 30-object UI template 150 times (a long list or a full board of items), from a
// loaded template and as a copy of a live tree.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/time/Clock.h"

using namespace Engine;
using json = nlohmann::json;

namespace {

// Carries fields of several types, so that filling or copying an instance through Reflect has
// varied work to do.
class BenchItem : public MonoBehaviour {
  public:
    int id = 0;
    float weight = 1;
    std::string sprite;
    Color color = Color::white();
    Vector2 offset;
    bool flag = false;
    void Reflect(FieldVisitor& v) override {
        v.Field("id", id);
        v.Field("weight", weight);
        v.Field("sprite", sprite);
        v.Field("color", color);
        v.Field("offset", offset);
        v.Field("flag", flag);
    }
    // The path exists only below the template's root, so the lookup succeeds there and fails on
    // rows, cells and extras.
    void Awake() override { found = transform()->Find("Row0/Cell0") != nullptr; }
    bool found = false;
};

// Leaves weight, offset and flag out of the JSON, so a template gives values for only some of the
// reflected fields.
json Node(const std::string& name, int id) {
    return {
        {"name", name},
        {"transform",
         {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {120, 40}}}},
        {"components",
         json::array({{{"type", "BenchItem"}, {"id", id}, {"sprite", "ui/cell"}, {"color", "#FFCC00FF"}}})}};
}

// Root, 5 rows of 5 cells, and 4 loose children: 30 objects.
std::shared_ptr<const Template> MakeTemplate() {
    // Ids follow creation order: the root is 0, Row0 is 1 with cells 2 to 6, Row1 starts at 7, and
    // the extras end at 34.
    json root = Node("Item", 0);
    int id = 1;
    for (int r = 0; r < 5; ++r) {
        json row = Node("Row" + std::to_string(r), id++);
        // The first push_back turns the missing "children" value into an array. The cells must be
        // in before the row is added to the root, which stores a copy.
        for (int c = 0; c < 5; ++c) row["children"].push_back(Node("Cell" + std::to_string(c), id++));
        root["children"].push_back(row);
    }
    for (int i = 0; i < 4; ++i) root["children"].push_back(Node("Extra" + std::to_string(i), id++));
    return Template::FromJson({{"version", 1}, {"root", root}}, "bench");
}

void Setup() {
    SetCurrentClock(std::make_shared<ManualClock>());
    Runtime::Reset();
    RegisterEngineComponents();
    // The name must match the "type" that Node writes.
    ComponentRegistry::Register<BenchItem>("BenchItem");
}

void Run(benchmark::State& state, bool live) {
    Setup();
    auto tpl = MakeTemplate();
    GameObject* holder = GameObject::CreateUI("Holder");
    // Built before timing starts and not under the holder, so the clean-up in the loop never
    // destroys the source of the copies.
    GameObject* original = live ? Instantiate(tpl) : nullptr;
    std::vector<GameObject*> made;
    made.reserve(150);
    for (auto _ : state) {
        for (int i = 0; i < 150; ++i)
            made.push_back(live ? Instantiate(original, holder->transform())
                                : Instantiate(tpl, holder->transform()));
        benchmark::DoNotOptimize(made.back());
        // Clean-up is untimed. Each batch is destroyed and flushed before the next, so the holder
        // does not fill up, and clear() drops the dead pointers but keeps the reserved capacity.
        state.PauseTiming();
        for (GameObject* g : made) Object::DestroyImmediate(g);
        made.clear();
        Runtime::FlushDestroys();
        state.ResumeTiming();
    }
    Runtime::Reset();
}

void BM_InstantiateTemplate150(benchmark::State& state) {
    Run(state, false);
}
void BM_InstantiateLiveCopy150(benchmark::State& state) {
    Run(state, true);
}

}  // namespace

// The reported time is for a whole batch of 150, so 3 ms would mean 20 microseconds an item.
BENCHMARK(BM_InstantiateTemplate150)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstantiateLiveCopy150)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
