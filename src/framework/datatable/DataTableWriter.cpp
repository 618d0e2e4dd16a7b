#include "framework/datatable/DataTableWriter.h"

namespace Framework {

int32_t DataTableWriter::AddString(std::string_view value) {
    std::string key(value);
    auto it = m_Index.find(key);
    if (it != m_Index.end()) return it->second;
    auto index = static_cast<int32_t>(m_Strings.size());
    m_Strings.push_back(key);
    m_Index.emplace(std::move(key), index);
    return index;
}

void DataTableWriter::AddRow(std::span<const uint8_t> rowBytes) {
    m_Rows.emplace_back(rowBytes.begin(), rowBytes.end());
}

std::vector<uint8_t> DataTableWriter::Build() const {
    BinaryWriter w;
    w.WriteInt32(0);
    w.Write7BitEncodedInt32(static_cast<int32_t>(m_Rows.size()));
    for (const auto& row : m_Rows) {
        w.Write7BitEncodedInt32(static_cast<int32_t>(row.size()));
        w.WriteBytes(row);
    }
    w.PatchInt32(0, static_cast<int32_t>(w.Length()));
    w.Write7BitEncodedInt32(static_cast<int32_t>(m_Strings.size()));
    for (const auto& s : m_Strings) w.WriteString(s);
    return w.TakeData();
}

void ByteRowWriter::EndRow() {
    m_Table.AddRow(m_Writer.Data());
    m_Writer = BinaryWriter();
}

}  // namespace Framework
