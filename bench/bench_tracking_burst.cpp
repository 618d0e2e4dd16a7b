// A burst of 200 tracked events in one frame (budget: under 0.5 ms of the main thread), each
// through the tracker to the local collector, whose writer puts them on disk off the main thread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/Application.h"
#include "services/ServiceLocator.h"
#include "services/analytics/LocalAnalyticsCollector.h"
#include "services/core/ServiceSettings.h"
#include "tracking/GameEventTracker.h"

namespace {

namespace fs = std::filesystem;

void BM_TrackerBurstOf200Events(benchmark::State& state) {
    const char* base = std::getenv("DRELK_BENCH_DIR");
    fs::path dir = fs::path(base ? base : fs::temp_directory_path().string()) /
                   ("drelk-bench-tracker-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Engine::Application::SetPersistentDataPath(dir.string());
    Services::ServiceSettings::Set("device", "regionCode", "US");
    auto& collector = dynamic_cast<Services::LocalAnalyticsCollector&>(Services::ServiceLocator::Analytics());
    collector.Start("bench-app", "https://collector.invalid");
    DrelkGame::GameEventTracker::IsInitialized = true;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            // The mix of a busy frame: currency, level and diagnostic events.
            switch (i % 4) {
                case 0:
                    DrelkGame::GameEventTracker::TrackCoinGain("level_success", i, 7, 2);
                    break;
                case 1:
                    DrelkGame::GameEventTracker::TrackLevelRecord(7, 1, 0, i);
                    break;
                case 2:
                    DrelkGame::GameEventTracker::TrackChapterStep();
                    break;
                default:
                    DrelkGame::GameEventTracker::TrackLogError("error " + std::to_string(i),
                                                               "drelk+0x1234\n");
                    break;
            }
        }
        state.PauseTiming();
        collector.Flush();
        state.ResumeTiming();
    }
    state.counters["events"] = 200;
    Services::ServiceLocator::Reset();
    DrelkGame::GameEventTracker::ResetState();
    fs::remove_all(dir);
}
BENCHMARK(BM_TrackerBurstOf200Events)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
