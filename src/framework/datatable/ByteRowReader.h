#pragma once
// One row of a byte-form table: a bounded reader over the row's bytes plus the table's string pool.
// The Read calls mirror TextRowReader's, one per column kind: integers are 7-bit encoded, strings
// are 7-bit encoded pool indices, the integer list is fixed width. Reads past the row's end or an
// index outside the pool throw DataFormatError.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "framework/datatable/BinaryReader.h"
#include "framework/datatable/StringPool.h"

namespace Framework {

class ByteRowReader {
  public:
    ByteRowReader(std::span<const uint8_t> rowBytes, const StringPool& pool)
        : m_Reader(rowBytes), m_Pool(pool) {}

    // For readers outside the column kinds (colours of reals, rectangles, quaternions, ...).
    BinaryReader& Reader() { return m_Reader; }
    const StringPool& Pool() const { return m_Pool; }

    int32_t ReadInt32() { return m_Reader.Read7BitEncodedInt32(); }
    const std::string& ReadString() { return m_Pool.At(m_Reader.Read7BitEncodedInt32()); }
    bool ReadBoolean() { return m_Reader.ReadBoolean(); }
    float ReadSingle() { return m_Reader.ReadSingle(); }
    double ReadDouble() { return m_Reader.ReadDouble(); }
    Engine::Vector2 ReadVector2() { return m_Reader.ReadVector2(); }
    Engine::Vector3 ReadVector3() { return m_Reader.ReadVector3(); }
    Engine::Color32 ReadColor32() { return m_Reader.ReadColor32(); }
    std::vector<int32_t> ReadInt32Array() { return m_Reader.ReadInt32Array(); }

  private:
    BinaryReader m_Reader;
    const StringPool& m_Pool;
};

}  // namespace Framework
