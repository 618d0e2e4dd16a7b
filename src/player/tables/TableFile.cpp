/*
 * Converts game tables between their text form, their byte form and JSON rows. Compile parses the
 * text into rows, writes them as bytes, then reads those bytes back and compares every row before
 * handing them over. Dump detects which form it was given and produces JSON from either. Functions
 * that can fail return an error with line and column, or 0 and 0 when no text position applies,
 * and leave their output empty.
 */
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
    // For "#|Id|Name" split at "|", cell 2 starts at offset 5, so the result is column 6. Cell 3
    // does not exist there, and the result is 10, one past the nine characters.
    for (size_t i = 0; i < cell; ++i) {
        size_t sep = line.find(Framework::TextRowReader::SplitSeparator, pos);
        if (sep == std::string_view::npos) return static_cast<int>(line.size()) + 1;
        pos = sep + 1;
    }
    return static_cast<int>(pos) + 1;
}

// A view on the caller's bytes, not a copy; the content must outlive it.
std::string_view AsText(std::span<const uint8_t> content) {
    return {reinterpret_cast<const char*>(content.data()), content.size()};
}

}  // namespace

bool TableFile::IsByteForm(std::span<const uint8_t> content) {
    // By structure: a byte table opens with its pool offset, a little-endian int of at least 4
    // whose high byte is 0 for any table under 16 MB; a text table's first four bytes are text. A
    // file too short for the offset is a cut byte table when it holds a control byte a text table
    // would not.
    if (content.size() >= 4) {
        // Bytes 2C 01 00 00 give 0x2C + 0x100 = 300, which passes as an offset.
        uint32_t offset = uint32_t{content[0]} | uint32_t{content[1]} << 8 | uint32_t{content[2]} << 16;
        return content[3] == 0 && offset >= 4;
    }
    // An empty file has no such byte and so counts as text, which reads as a table with no rows.
    return std::any_of(content.begin(), content.end(),
                       [](uint8_t b) { return b < 0x20 && b != '\t' && b != '\r' && b != '\n'; });
}

namespace {

// The header line of a text table ("#|Id|Name|..."): a comment line whose first cell after the
// note is "Id".
std::optional<std::vector<std::string_view>> HeaderCells(std::string_view line) {
    if (line.size() < 2 || line[0] != '#') return std::nullopt;
    std::vector<std::string_view> cells;
    size_t pos = 0;
    while (true) {
        size_t sep = line.find(Framework::TextRowReader::SplitSeparator, pos);
        // The cell is stored before the end test, so the last cell, even an empty one, is kept.
        cells.push_back(line.substr(pos, sep == std::string_view::npos ? std::string_view::npos : sep - pos));
        if (sep == std::string_view::npos) break;
        pos = sep + 1;
    }
    if (cells.size() < 2 || cells[1] != "Id") return std::nullopt;
    // Dropping the note puts "Id" at index 0, in step with the column list it is compared with.
    cells.erase(cells.begin());
    return cells;
}

}  // namespace

std::optional<TableFileError> TableFile::ReadText(const GameRowClass& rowClass, std::string_view text,
                                                  Rows& rows) {
    rows.clear();
    std::optional<TableFileError> error;
    std::unordered_map<int32_t, int> lineOfId;
    std::vector<std::string> columns;
    // A default row supplies the expected column names. ordered_json matters here: it keeps keys
    // in insertion order, while plain nlohmann::json would sort them and break the comparison by
    // position.
    const nlohmann::ordered_json blank = rowClass.createRow()->ToJson();
    for (const auto& [name, value] : blank.items()) columns.push_back(name);
    Framework::ForEachLine(text, [&](std::string_view line, int number) {
        if (size_t nul = line.find('\0'); nul != std::string_view::npos) {
            error = TableFileError{number, static_cast<int>(nul) + 1, "a NUL byte in a text table"};
            return false;
        }
        // Must come before the skipping of comment lines, since a header starts with '#' too.
        if (auto header = HeaderCells(line)) {
            // The header names the columns the file was written for; another table's file must not
            // compile as this one because its cells happen to read.
            for (size_t i = 0; i < std::max(header->size(), columns.size()); ++i) {
                std::string_view have = i < header->size() ? (*header)[i] : std::string_view("(none)");
                std::string_view want = i < columns.size() ? std::string_view(columns[i]) : "(none)";
                if (have == want) continue;
                // Index i in the header is cell i + 1 of the line, because HeaderCells removed the
                // note.
                error = TableFileError{number, ColumnOfCell(line, i + 1),
                                       Engine::Str("the header names column '", have, "' where ",
                                                   rowClass.name, " has '", want, "'")};
                return false;
            }
            return true;
        }
        if (line.empty() || line[0] == '#') return true;
        auto row = rowClass.createRow();
        Framework::TextRowReader reader(line);
        // Declared outside the try because the handler turns it into a column. Cell 0 is the note,
        // so reading starts at 1, the id.
        size_t cell = 1;
        try {
            row->ReadText(reader, cell);
        } catch (const std::exception& e) {
            error = TableFileError{number, ColumnOfCell(line, cell), e.what()};
            return false;
        }
        // emplace leaves an existing entry alone, so on a duplicate it->second is still the line
        // of the first row with that id.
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
    // Drops the rows read before the bad line, so a caller gets the whole table or nothing.
    if (error) rows.clear();
    return error;
}

// Rows are written in list order, which Compile relies on when it compares them by index.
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
    // A local registry makes this work whether or not the global one has been filled, and leaves
    // that one untouched.
    Framework::DataRowRegistry registry;
    RegisterGameTables(registry);
    const auto* entry = registry.Find(rowClass.name);
    if (!entry) return TableFileError{0, 0, Engine::Str("no row class '", rowClass.name, "' is registered")};
    auto table = entry->createTable("");
    Framework::LoadResult result = table->ParseData(bytes, rowClass.name);
    if (!result) return TableFileError{0, 0, result.error};
    rows.reserve(table->Count());
    for (size_t i = 0; i < table->Count(); ++i) {
        // The cast holds because every class RegisterGameTables adds derives from GameDataRow.
        // Rows become JSON here because the table that owns them is destroyed on return.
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
    // Kept in a local until all checks pass, so a failed compile leaves the caller's bytes empty.
    std::vector<uint8_t> out = WriteBytes(rows);
    JsonRows back;
    if (auto error = ReadBytes(rowClass, out, back)) {
        return TableFileError{0, 0, "the byte form does not read back: " + error->message};
    }
    // Checked before the loop, which indexes both lists by the same i.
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
