#pragma once
// Builds a byte-form table file:
//   int32 pool offset | 7-bit row count | rows (7-bit length + bytes) | 7-bit string count | strings
// The pool offset is the byte just after the last row; each pool string is a 7-bit length and UTF-8.
// Equal strings share one pool entry. Used by the table compiler and to make test fixtures.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/datatable/BinaryWriter.h"

namespace Framework {

class DataTableWriter {
  public:
    // Index of `value` in the pool, adding it when it is new.
    int32_t AddString(std::string_view value);
    void AddRow(std::span<const uint8_t> rowBytes);
    size_t RowCount() const { return m_Rows.size(); }
    std::vector<uint8_t> Build() const;

  private:
    std::vector<std::vector<uint8_t>> m_Rows;
    std::vector<std::string> m_Strings;
    std::unordered_map<std::string, int32_t> m_Index;
};

// One row's bytes, written column by column with the same kinds as ByteRowReader reads.
class ByteRowWriter {
  public:
    explicit ByteRowWriter(DataTableWriter& table) : m_Table(table) {}

    BinaryWriter& Writer() { return m_Writer; }
    const std::vector<uint8_t>& Bytes() const { return m_Writer.Data(); }
    // Hands the row to the table and starts an empty one.
    void EndRow();

    void WriteInt32(int32_t v) { m_Writer.Write7BitEncodedInt32(v); }
    void WriteString(std::string_view v) { m_Writer.Write7BitEncodedInt32(m_Table.AddString(v)); }
    void WriteBoolean(bool v) { m_Writer.WriteBoolean(v); }
    void WriteSingle(float v) { m_Writer.WriteSingle(v); }
    void WriteDouble(double v) { m_Writer.WriteDouble(v); }
    void WriteVector2(Engine::Vector2 v) { m_Writer.WriteVector2(v); }
    void WriteVector3(Engine::Vector3 v) { m_Writer.WriteVector3(v); }
    void WriteColor32(Engine::Color32 v) { m_Writer.WriteColor32(v); }
    void WriteInt32Array(std::span<const int32_t> v) { m_Writer.WriteInt32Array(v); }

  private:
    DataTableWriter& m_Table;
    BinaryWriter m_Writer;
};

}  // namespace Framework
