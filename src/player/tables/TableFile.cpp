#include "player/tables/TableFile.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "engine/log/Log.h"
#include "framework/datatable/DataRowRegistry.h"
#include "framework/datatable/DataTableBase.h"
#include "framework/datatable/DataTableWriter.h"
#include "framework/datatable/TextLines.h"
#include "framework/datatable/TextRowReader.h"

namespace DrelkGame {

namespace {

// Column (from 1) where cell `cell` of the line starts; one past the end when the line has fewer cells.
int ColumnOfCell(std::string_view line, size_t cell) {
    size_t pos = 0;
    for (size_t i = 0; i < cell; ++i) {
        size_t sep = line.find(Framework::TextRowReader::SplitSeparator, pos);
        if (sep == std::string_view::npos) return static_cast<int>(line.size()) + 1;
        pos = sep + 1;
    }
    return static_cast<int>(pos) + 1;
}

std::string_view AsText(std::span<const uint8_t> content) {
    return {reinterpret_cast<const char*>(content.data()), content.size()};
}

}  // namespace

bool TableFile::IsByteForm(std::span<const uint8_t> content) {
    return std::find(content.begin(), content.end(), uint8_t{0}) != content.end();
}

std::optional<TableFileError> TableFile::ReadText(const GameRowClass& rowClass, std::string_view text,
                                                  Rows& rows) {
    rows.clear();
    std::optional<TableFileError> error;
    std::unordered_map<int32_t, int> lineOfId;
    Framework::ForEachLine(text, [&](std::string_view line, int number) {
        if (line.empty() || line[0] == '#') return true;
        auto row = rowClass.createRow();
        Framework::TextRowReader reader(line);
        size_t cell = 1;
        try {
            row->ReadText(reader, cell);
        } catch (const std::exception& e) {
            error = TableFileError{number, ColumnOfCell(line, cell), e.what()};
            return false;
        }
        auto [it, added] = lineOfId.emplace(row->Id(), number);
        if (!added) {
            error = TableFileError{
                number, ColumnOfCell(line, 1),
                Engine::Str("id ", row->Id(), " is already in the table (line ", it->second, ")")};
            return false;
        }
        rows.push_back(std::move(row));
        return true;
    });
    if (error) rows.clear();
    return error;
}

std::vector<uint8_t> TableFile::WriteBytes(const Rows& rows) {
    Framework::DataTableWriter table;
    Framework::ByteRowWriter row(table);
    for (const auto& r : rows) {
        r->WriteDataRow(row);
        row.EndRow();
    }
    return table.Build();
}

std::optional<TableFileError> TableFile::ReadBytes(const GameRowClass& rowClass,
                                                   std::span<const uint8_t> bytes, JsonRows& rows) {
    rows.clear();
    Framework::DataRowRegistry registry;
    RegisterGameTables(registry);
    const auto* entry = registry.Find(rowClass.name);
    if (!entry) return TableFileError{0, 0, Engine::Str("no row class '", rowClass.name, "' is registered")};
    auto table = entry->createTable("");
    Framework::LoadResult result = table->ParseData(bytes, rowClass.name);
    if (!result) return TableFileError{0, 0, result.error};
    rows.reserve(table->Count());
    for (size_t i = 0; i < table->Count(); ++i) {
        rows.push_back(static_cast<const GameDataRow*>(table->GetDataRowBaseAt(i))->ToJson());
    }
    return std::nullopt;
}

std::optional<TableFileError> TableFile::Dump(const GameRowClass& rowClass, std::span<const uint8_t> content,
                                              JsonRows& rows) {
    rows.clear();
    if (IsByteForm(content)) return ReadBytes(rowClass, content, rows);
    Rows parsed;
    if (auto error = ReadText(rowClass, AsText(content), parsed)) return error;
    rows.reserve(parsed.size());
    for (const auto& r : parsed) rows.push_back(r->ToJson());
    return std::nullopt;
}

std::optional<TableFileError> TableFile::Compile(const GameRowClass& rowClass, std::string_view text,
                                                 std::vector<uint8_t>& bytes) {
    bytes.clear();
    Rows rows;
    if (auto error = ReadText(rowClass, text, rows)) return error;
    std::vector<uint8_t> out = WriteBytes(rows);
    JsonRows back;
    if (auto error = ReadBytes(rowClass, out, back)) {
        return TableFileError{0, 0, "the byte form does not read back: " + error->message};
    }
    if (back.size() != rows.size()) {
        return TableFileError{
            0, 0, Engine::Str("the byte form reads back ", back.size(), " rows of ", rows.size())};
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        if (back[i] != rows[i]->ToJson()) {
            return TableFileError{
                0, 0, Engine::Str("row ", i + 1, " (id ", rows[i]->Id(), ") reads back differently")};
        }
    }
    bytes = std::move(out);
    return std::nullopt;
}

}  // namespace DrelkGame
