#pragma once
// What every table offers without knowing its row class: identity, row count, lookups through the
// base row type, and reading a whole table file in its text or byte form.
//
// Text form: lines end at LF, CR or CR LF; empty lines and lines starting with "#" are skipped;
// every other line is one row ("|"-separated cells, see TextRowReader).
// Byte form (little-endian): int32 pool offset, 7-bit row count, then each row as a 7-bit byte
// length and its bytes; the rows must end exactly at the pool offset, where the string pool starts
// (7-bit count, then each string as a 7-bit length and UTF-8 bytes).
//
// A load is all or nothing: rows are read aside and replace the table's rows only when every row
// was read; otherwise the table keeps what it had, one error line is logged and the result says why.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/datatable/DataRowBase.h"
#include "framework/datatable/LoadResult.h"

namespace Framework {

class DataTableBase {
  public:
    DataTableBase(std::type_index rowType, std::string rowTypeName, std::string name);
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;
    virtual ~DataTableBase() = default;

    std::type_index RowType() const { return m_RowType; }
    const std::string& RowTypeName() const { return m_RowTypeName; }
    // The name within the row class; empty for the class's main table.
    const std::string& Name() const { return m_Name; }
    // "DRTasks" or "DRTasks.Extra", for messages.
    std::string FullName() const;

    virtual size_t Count() const = 0;
    virtual bool HasDataRow(int32_t id) const = 0;
    virtual const DataRowBase* GetDataRowBase(int32_t id) const = 0;
    // Row at `index` in file order, or nullptr.
    virtual const DataRowBase* GetDataRowBaseAt(size_t index) const = 0;
    virtual void RemoveAllDataRows() = 0;

    LoadResult ParseData(std::string_view text, std::string_view assetName = {});
    LoadResult ParseData(std::span<const uint8_t> bytes, std::string_view assetName = {});

  protected:
    // Reading a file goes through a staging list that replaces the rows only on success.
    virtual void BeginStaging(size_t capacity) = 0;
    // Appends an empty row to the staging list and returns it.
    virtual DataRowBase& StageRow() = 0;
    // Indexes the last staged row by its id; throws DataFormatError for an id already staged.
    virtual void AcceptStagedRow() = 0;
    virtual void CommitStaging() = 0;
    virtual void DiscardStaging() = 0;

  private:
    LoadResult Fail(std::string_view assetName, std::string reason);

    std::type_index m_RowType;
    std::string m_RowTypeName;
    std::string m_Name;
};

}  // namespace Framework
