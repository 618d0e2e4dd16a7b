#pragma once
// Little-endian writer, the mirror of BinaryReader. The table compiler and the tests build byte-form
// files with it.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Framework {

class BinaryWriter {
  public:
    const std::vector<uint8_t>& Data() const { return m_Data; }
    std::vector<uint8_t> TakeData() { return std::move(m_Data); }
    size_t Length() const { return m_Data.size(); }

    void WriteByte(uint8_t value) { m_Data.push_back(value); }
    void WriteBoolean(bool value) { m_Data.push_back(value ? 1 : 0); }
    void WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }
    void WriteUInt32(uint32_t value);
    void WriteInt64(int64_t value);
    void WriteSingle(float value);
    void WriteDouble(double value);
    void Write7BitEncodedInt32(int32_t value);
    void WriteBytes(std::span<const uint8_t> bytes);
    // 7-bit encoded byte length, then the bytes.
    void WriteString(std::string_view value);

    void WriteVector2(Engine::Vector2 v);
    void WriteVector3(Engine::Vector3 v);
    void WriteVector4(Engine::Vector4 v);
    void WriteColor32(Engine::Color32 c);
    void WriteColor(Engine::Color c);
    void WriteQuaternion(Engine::Quaternion q);
    void WriteRect(Engine::Rect r);
    void WriteInt32Array(std::span<const int32_t> values);

    // Overwrites 4 bytes already written (a header field known only at the end).
    void PatchInt32(size_t position, int32_t value);

  private:
    std::vector<uint8_t> m_Data;
};

}  // namespace Framework
