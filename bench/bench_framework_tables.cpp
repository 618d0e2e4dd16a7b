// Reading a byte-form table of 5,000 rows (budget: under 5 ms) and finding rows by id, which must
// not grow with the table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/datatable/ByteRowReader.h"
#include "framework/datatable/DataTable.h"
#include "framework/datatable/DataTableWriter.h"
#include "framework/datatable/TextRowReader.h"

namespace {

// A row shaped like the game's larger tables: a dozen columns, a third of them strings.
struct BenchRow : Framework::DataRowBase {
    int32_t m_Id = 0;
    std::string Name, SpritePath, Reward, Note;
    int32_t Type = 0, Price = 0, Group = 0, Order = 0;
    bool Enabled = false;
    float Scale = 0;
    Engine::Vector3 Pos;
    std::vector<int32_t> Items;

    int32_t Id() const override { return m_Id; }
    // One body serves both readers, so the text and byte forms cannot drift apart in column order.
    // The reads name no columns: their order is the format and must match the writes in MakeTable.
    // A column added here alone would make the byte reader take later values from the wrong place.
    template <class R>
    bool Read(R& r) {
        m_Id = r.ReadInt32();
        Name = r.ReadString();
        SpritePath = r.ReadString();
        Reward = r.ReadString();
        Note = r.ReadString();
        Type = r.ReadInt32();
        Price = r.ReadInt32();
        Group = r.ReadInt32();
        Order = r.ReadInt32();
        Enabled = r.ReadBoolean();
        Scale = r.ReadSingle();
        Pos = r.ReadVector3();
        Items = r.ReadInt32Array();
        return true;
    }
    // A virtual method cannot be a template, so two overrides forward to Read.
    bool ParseDataRow(Framework::TextRowReader& r) override { return Read(r); }
    bool ParseDataRow(Framework::ByteRowReader& r) override { return Read(r); }
};

// Row i gets id 10000 + i with no gaps, which BM_GetDataRowById relies on. Row 1234, for example,
// has id 11234, sprite icon_34, reward 1001|340, type 2, price 3702, group 12 and order -1234.
std::vector<uint8_t> MakeTable(int rows) {
    Framework::DataTableWriter writer;
    Framework::ByteRowWriter row(writer);
    for (int i = 0; i < rows; ++i) {
        row.WriteInt32(10000 + i);
        row.WriteString("Item name " + std::to_string(i));
        row.WriteString("Sprites/Items/icon_" + std::to_string(i % 400));
        row.WriteString("1001|" + std::to_string(i % 50 * 10));
        row.WriteString("-1.0");
        row.WriteInt32(i % 7);
        row.WriteInt32(i * 3);
        row.WriteInt32(i / 100);
        row.WriteInt32(-i);
        row.WriteBoolean(i % 2 == 0);
        row.WriteSingle(1.5f);
        row.WriteVector3({1.0f, 2.0f, 3.0f});
        const std::vector<int32_t> items = {i, i + 1, i + 2};
        row.WriteInt32Array(items);
        row.EndRow();
    }
    return writer.Build();
}

void BM_ReadByteTable(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::vector<uint8_t> bytes = MakeTable(rows);
    for (auto _ : state) {
        // A new table in each pass, so the time includes making the rows and freeing them; the
        // bytes were built once, outside the loop.
        Framework::DataTable<BenchRow> table("DRBench");
        if (!table.ParseData(std::span<const uint8_t>(bytes))) state.SkipWithError("table did not load");
        benchmark::DoNotOptimize(table.Count());
    }
    state.counters["rows"] = rows;
    state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_ReadByteTable)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_GetDataRowById(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::vector<uint8_t> bytes = MakeTable(rows);
    Framework::DataTable<BenchRow> table("DRBench");
    if (!table.ParseData(std::span<const uint8_t>(bytes))) state.SkipWithError("table did not load");
    // Ids visited in a scattered order so the hash index, not the cache, is measured.
    uint32_t step = 0;
    for (auto _ : state) {
        // A linear congruential step that depends on unsigned overflow wrapping. From 0 the first
        // value is 1013904223, which for 5,000 rows leaves 4223 and so id 14223. The remainder
        // stays below rows, so no lookup asks for a missing id.
        step = step * 1664525u + 1013904223u;
        benchmark::DoNotOptimize(
            table.GetDataRow(10000 + static_cast<int32_t>(step % static_cast<uint32_t>(rows))));
    }
}
// The sizes span a factor of 100: times rising in step with them would mean that the lookup scans
// rows.
BENCHMARK(BM_GetDataRowById)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
