// Reading all 29 shipped tables as the preload does (budget: under 20 ms): each byte-form file read
// from the data folder and turned into rows through the framework's table manager.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/render/TextureLoader.h"
#include "framework/datatable/DataTableManager.h"
#include "player/tables/GameTables.h"

namespace {

// Times whole passes over the preload list: each pass builds a fresh table manager, reads every
// listed file into its own buffer, hands the bytes to the manager and counts the resulting rows.
// Registration runs once before the loop, so it is not timed. A failed read or load ends the run
// with an error naming the file or table.
void BM_ReadAll29Tables(benchmark::State& state) {
    DrelkGame::RegisterGameTables();
    size_t rows = 0, bytes = 0;
    for (auto _ : state) {
        Framework::DataTableManager tables;
        // Reset each pass, so the counters report one pass rather than a sum over iterations.
        rows = bytes = 0;
        for (const auto& t : DrelkGame::PreloadTables()) {
            std::vector<uint8_t> content;
            std::string path = std::string(DRELK_DATA) + "/" + std::string(t.assetName);
            if (!Engine::ReadFileBytes(path, content)) {
                state.SkipWithError(("cannot read " + path).c_str());
                return;
            }
            std::string_view table = t.tableName, name;
            // Cuts at the first underscore only: "A_B_C" gives "B_C", and a name without one
            // leaves this empty.
            if (auto cut = table.find('_'); cut != std::string_view::npos) name = table.substr(cut + 1);
            auto result = tables.LoadDataTable(t.rowClassName, name, t.assetName,
                                               std::span<const uint8_t>(content.data(), content.size()));
            if (!result) {
                state.SkipWithError((std::string(t.tableName) + ": " + result.error).c_str());
                return;
            }
            bytes += content.size();
        }
        for (auto* t : tables.GetAllDataTables()) rows += t->Count();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["tables"] = double(DrelkGame::PreloadTables().size());
    state.counters["rows"] = double(rows);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_ReadAll29Tables)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
