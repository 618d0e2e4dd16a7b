// A setting-store save of a ~20 KB JSON model object (budget: under 2 ms): serialising the object
// and writing it in one transaction, on the real disk with the database's full sync.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/KeyValueDatabase.h"
#include "framework/setting/SettingStore.h"

namespace bench_model {

struct LevelRecord {
    int id = 0;
    int stars = 0;
    int bestScore = 0;
    std::vector<int> boosters;
};
// The macro sits in the model's own namespace, where the JSON library finds the conversions by
// argument lookup. A field missing from its list would be left out of the saved text without an
// error.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelRecord, id, stars, bestScore, boosters)

struct Model {
    int version = 1;
    std::string playerId;
    int coins = 0;
    int lives = 5;
    std::map<std::string, int> items;
    std::vector<LevelRecord> levels;
    std::vector<std::string> finishedTasks;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Model, version, playerId, coins, lives, items, levels, finishedTasks)

Model MakeModel() {
    Model m;
    m.playerId = "guest-0123456789abcdef";
    for (int i = 0; i < 20; ++i) m.items["item" + std::to_string(i)] = i * 3;
    // These records make up most of the text. For i = 7 the record has id 8, stars 3, bestScore
    // 1259 and boosters {1, 2}.
    for (int i = 0; i < 330; ++i) m.levels.push_back({i + 1, i % 4, 1000 + i * 37, {i % 3, i % 5}});
    for (int i = 0; i < 80; ++i)
        m.finishedTasks.push_back("Task.Chapter" + std::to_string(i / 10) + ".Step" + std::to_string(i));
    return m;
}

}  // namespace bench_model

namespace {

namespace fs = std::filesystem;

void BM_SettingStoreSaveModel(benchmark::State& state) {
    // Lets the run be moved to another disk: where the temporary folder is held in memory, a sync
    // costs almost nothing.
    const char* base = std::getenv("DRELK_BENCH_DIR");
    fs::path dir = fs::path(base ? base : fs::temp_directory_path().string()) /
                   ("drelk-bench-settings-" + std::to_string(getpid()));
    fs::remove_all(dir);
    auto db = std::make_shared<Engine::KeyValueDatabase>();
    Framework::SettingStore store;
    if (!db->OpenInFolder(dir.string()) || !store.Open(db)) {
        state.SkipWithError("cannot open the save database");
        return;
    }
    bench_model::Model model = bench_model::MakeModel();
    // Saved once untimed, so the timed saves replace a stored object instead of creating it.
    store.SetObject("PlayerModel", model);
    store.Save();
    state.counters["json_bytes"] = double(store.GetString("PlayerModel").size());

    for (auto _ : state) {
        ++model.coins;  // a changed model, as after a level
        store.SetObject("PlayerModel", model);
        if (!store.Save()) state.SkipWithError("save failed");
    }
    // The store is closed and this reference to the database dropped before their folder is
    // deleted.
    store.Close();
    db.reset();
    fs::remove_all(dir);
}
// Wall time, because a thread waiting for the disk uses hardly any CPU time.
BENCHMARK(BM_SettingStoreSaveModel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
