// Opening and closing a recycled UI form (budget: under 0.5 ms for the pair): a dialog-sized
// template of 30 objects, opened once so its instance sits in the pool, then reopened (taken from
// the pool, reparented, shown, group refreshed, notice queued) and closed (hidden, group
// refreshed, recycled) again and again. A frame runs every 64 pairs so queued notices drain.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "framework/core/Components.h"
#include "framework/core/FrameworkBuilder.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormLogic.h"

namespace {

namespace fs = std::filesystem;

class BenchFormLogic final : public Framework::UIFormLogic {};
// A widget stand-in that takes part in enable/disable like the real ones do.
class BenchWidget final : public Engine::MonoBehaviour {
  public:
    bool WantsUpdates() const override { return false; }
};

nlohmann::json Node(const std::string& name, int children) {
    nlohmann::json n = {{"name", name},
                        {"transform", {{"type", "RectTransform"}}},
                        {"components", nlohmann::json::array({{{"type", "BenchWidget"}}})}};
    for (int i = 0; i < children; ++i) n["children"].push_back(Node(name + "_" + std::to_string(i), 0));
    return n;
}

void BM_OpenCloseRecycledForm(benchmark::State& state) {
    Engine::Log::SetMinLevel(Engine::LogLevel::Warning);
    Engine::SetCurrentClock(std::make_shared<Engine::ManualClock>());
    Engine::Runtime::Reset();
    Engine::ComponentRegistry::Register<BenchFormLogic>("BenchFormLogic");
    Engine::ComponentRegistry::Register<BenchWidget>("BenchWidget");

    fs::path dir = fs::temp_directory_path() / ("drelk-bench-forms-" + std::to_string(getpid()));
    fs::create_directories(dir);
    nlohmann::json root = Node("Dialog", 0);
    root["components"].push_back({{"type", "BenchFormLogic"}});
    for (int i = 0; i < 5; ++i) root["children"].push_back(Node("Panel" + std::to_string(i), 5));
    std::ofstream(dir / "Dialog.json") << nlohmann::json{{"version", 1}, {"root", root}}.dump();
    Engine::Application::SetDataPath(dir.string());

    Framework::FrameworkBuilder::Build();
    auto* ui = Framework::Components::Get<Framework::UIComponent>();
    ui->AddUIGroup("Dialog-0", 1);
    ui->AddUIGroup("Default-0", 0);
    // Something underneath, as in the game: the home page in another group and a form below.
    ui->OpenUIForm("Dialog.json", "Default-0");
    int serial = ui->OpenUIForm("Dialog.json", "Dialog-0");
    Engine::Runtime::RunFrames(2);
    ui->CloseUIForm(serial);

    int pairs = 0;
    for (auto _ : state) {
        int id = ui->OpenUIForm("Dialog.json", "Dialog-0", 50, true);
        ui->CloseUIForm(id);
        if (++pairs % 64 == 0) Engine::Runtime::Frame();
    }
    if (!ui->InstancePool().CanSpawn("Dialog.json")) state.SkipWithError("the form was not recycled");

    Engine::Runtime::Reset();
    Engine::SetCurrentClock(nullptr);
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenCloseRecycledForm)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
