// A preferences save of 200 changed keys (budget: under 2 ms), on the real disk with the
// database's full sync.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/Preferences.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
    // Under /tmp, which may be a RAM disk on some machines; DRELK_BENCH_DIR points elsewhere.
    const char* base = std::getenv("DRELK_BENCH_DIR");
    return fs::path(base ? base : fs::temp_directory_path().string()) /
           ("drelk-bench-prefs-" + std::to_string(getpid()));
}

void ChangeKeys(int gen, int count) {
    for (int i = 0; i < count; ++i) {
        std::string key = "key." + std::to_string(i);
        switch (i % 3) {
            case 0:
                Engine::Preferences::SetInt(key, gen * 1000 + i);
                break;
            case 1:
                Engine::Preferences::SetFloat(key, float(gen) + float(i) * 0.25f);
                break;
            default:
                Engine::Preferences::SetString(key, "value " + std::to_string(gen) + " of " + key);
                break;
        }
    }
}

void BM_PreferencesSave200ChangedKeys(benchmark::State& state) {
    const int keys = int(state.range(0));
    fs::path dir = BenchFolder();
    fs::remove_all(dir);
    if (!Engine::Preferences::Open(dir.string())) {
        state.SkipWithError("cannot open the save database");
        return;
    }
    // Unrelated keys already stored, as in a played-in save.
    for (int i = 0; i < 300; ++i) Engine::Preferences::SetString("other." + std::to_string(i), "kept");
    ChangeKeys(0, keys);
    Engine::Preferences::Save();

    int gen = 1;
    for (auto _ : state) {
        state.PauseTiming();
        ChangeKeys(gen++, keys);
        state.ResumeTiming();
        if (!Engine::Preferences::Save()) state.SkipWithError("save failed");
    }
    Engine::Preferences::Close();
    fs::remove_all(dir);
}
BENCHMARK(BM_PreferencesSave200ChangedKeys)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
