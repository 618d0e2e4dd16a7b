#include "framework/datatable/DataTableBase.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Utf16.h"
#include "framework/datatable/BinaryReader.h"
#include "framework/datatable/ByteRowReader.h"
#include "framework/datatable/DataFormatError.h"
#include "framework/datatable/StringPool.h"
#include "framework/datatable/TextLines.h"
#include "framework/datatable/TextRowReader.h"

namespace Framework {

DataTableBase::DataTableBase(std::type_index rowType, std::string rowTypeName, std::string name)
    : m_RowType(rowType), m_RowTypeName(std::move(rowTypeName)), m_Name(std::move(name)) {}

std::string DataTableBase::FullName() const {
    return m_Name.empty() ? m_RowTypeName : m_RowTypeName + "." + m_Name;
}

LoadResult DataTableBase::Fail(std::string_view assetName, std::string reason) {
    DiscardStaging();
    Engine::Log::Error(
        Engine::Str("Data table '", FullName(), "' from '", assetName, "' failed to load: ", reason));
    return LoadResult::Failure(std::move(reason));
}

LoadResult DataTableBase::ParseData(std::string_view text, std::string_view assetName) {
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    BeginStaging(lines);
    int rowNumber = 0;
    int lineNumber = 0;
    try {
        ForEachLine(text, [&](std::string_view line, int number) {
            lineNumber = number;
            if (line.empty() || line[0] == '#') return true;
            ++rowNumber;
            TextRowReader reader(line);
            if (!StageRow().ParseDataRow(reader)) throw DataFormatError("the row class refused it");
            AcceptStagedRow();
            return true;
        });
    } catch (const std::exception& e) {
        return Fail(assetName, Engine::Str("row ", rowNumber, " (line ", lineNumber, "): ", e.what()));
    }
    CommitStaging();
    return LoadResult::Success();
}

LoadResult DataTableBase::ParseData(std::span<const uint8_t> bytes, std::string_view assetName) {
    struct RowSpan {
        size_t start, length;
    };
    std::vector<RowSpan> rows;
    StringPool pool;
    try {
        BinaryReader r(bytes);
        int32_t poolOffset = r.ReadInt32();
        if (poolOffset < 4 || static_cast<size_t>(poolOffset) > bytes.size()) {
            throw DataFormatError(Engine::Str("string pool offset ", poolOffset, " is outside the file of ",
                                              bytes.size(), " bytes"));
        }
        int32_t rowCount = r.Read7BitEncodedInt32();
        // Every row takes at least its length byte, which bounds a sane count before reserving.
        if (rowCount < 0 || static_cast<size_t>(rowCount) > r.Remaining()) {
            throw DataFormatError(Engine::Str("row count ", rowCount, " does not fit the ", r.Remaining(),
                                              " bytes that follow it"));
        }
        rows.reserve(static_cast<size_t>(rowCount));
        for (int32_t i = 0; i < rowCount; ++i) {
            size_t at = r.Position();
            int32_t length = r.Read7BitEncodedInt32();
            if (length < 0 || static_cast<size_t>(length) > r.Remaining()) {
                throw DataFormatError(Engine::Str("truncated data: row ", i + 1, " at byte ", at, " claims ",
                                                  length, " bytes, ", r.Remaining(), " left"));
            }
            rows.push_back({r.Position(), static_cast<size_t>(length)});
            r.Skip(static_cast<size_t>(length));
        }
        if (r.Position() != static_cast<size_t>(poolOffset)) {
            throw DataFormatError(Engine::Str("the rows end at byte ", r.Position(),
                                              " but the string pool offset is ", poolOffset));
        }
        int32_t stringCount = r.Read7BitEncodedInt32();
        if (stringCount < 0 || static_cast<size_t>(stringCount) > r.Remaining()) {
            throw DataFormatError(Engine::Str("string count ", stringCount, " does not fit the ",
                                              r.Remaining(), " bytes that follow it"));
        }
        std::vector<std::string> strings;
        strings.reserve(static_cast<size_t>(stringCount));
        for (int32_t i = 0; i < stringCount; ++i) {
            size_t at = r.Position();
            strings.push_back(r.ReadString());
            if (!Engine::IsValidUtf8(strings.back()))
                throw DataFormatError(
                    Engine::Str("string ", i, " of the pool (at byte ", at, ") is not UTF-8"));
        }
        if (!r.AtEnd()) throw DataFormatError(Engine::Str(r.Remaining(), " bytes follow the string pool"));
        pool = StringPool(std::move(strings));
    } catch (const std::exception& e) {
        return Fail(assetName, e.what());
    }

    BeginStaging(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        try {
            ByteRowReader reader(bytes.subspan(rows[i].start, rows[i].length), pool);
            if (!StageRow().ParseDataRow(reader)) throw DataFormatError("the row class refused it");
            // A row that leaves bytes behind was written for other columns than this class reads.
            if (!reader.Reader().AtEnd()) {
                throw DataFormatError(Engine::Str(reader.Reader().Remaining(), " of its ", rows[i].length,
                                                  " bytes are left unread"));
            }
            AcceptStagedRow();
        } catch (const std::exception& e) {
            return Fail(assetName, Engine::Str("row ", i + 1, ": ", e.what()));
        }
    }
    CommitStaging();
    return LoadResult::Success();
}

}  // namespace Framework
