#pragma once
// One row of a text-form table, split into cells at "|" (empty cells kept) with every leading and
// trailing double quote stripped from each cell. Cell 0 is a free comment column and is skipped;
// the Read calls take cell 1 (the id) and then one cell per column, in order, converting it by the
// column's kind. A missing cell or one that does not convert throws DataFormatError naming the cell.
//
// ByteRowReader offers the same Read calls for the byte form, so a row class can read both forms
// with one template over the reader.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Framework {

class TextRowReader {
  public:
    static constexpr char SplitSeparator = '|';
    static constexpr char TrimSeparator = '"';

    explicit TextRowReader(std::string_view rowText);

    std::string_view Text() const { return m_Text; }
    const std::vector<std::string_view>& Cells() const { return m_Cells; }
    size_t CellCount() const { return m_Cells.size(); }
    // Index of the cell the next Read takes.
    size_t NextCell() const { return m_Next; }

    std::string_view ReadCell();
    int32_t ReadInt32();
    std::string ReadString();
    bool ReadBoolean();
    float ReadSingle();
    double ReadDouble();
    Engine::Vector2 ReadVector2();
    Engine::Vector3 ReadVector3();
    Engine::Color32 ReadColor32();
    std::vector<int32_t> ReadInt32Array();

  private:
    template <class T, class Parse>
    T Convert(const char* kind, Parse parse);

    std::string_view m_Text;
    std::vector<std::string_view> m_Cells;
    size_t m_Next = 1;
};

}  // namespace Framework
