#pragma once
// Little-endian reader over a byte buffer it does not own. Every read is bounds-checked: running
// past the end, a negative length or count, or a 7-bit integer longer than 5 bytes throws
// DataFormatError naming the byte position, so a corrupt file cannot read outside its buffer.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Framework {

class BinaryReader {
  public:
    explicit BinaryReader(std::span<const uint8_t> data) : m_Data(data) {}

    size_t Position() const { return m_Pos; }
    size_t Length() const { return m_Data.size(); }
    size_t Remaining() const { return m_Data.size() - m_Pos; }
    bool AtEnd() const { return m_Pos >= m_Data.size(); }
    void Seek(size_t position);
    void Skip(size_t count);

    uint8_t ReadByte();
    // One byte: 0 is false, any other value true.
    bool ReadBoolean();
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    int64_t ReadInt64();
    float ReadSingle();
    double ReadDouble();
    // Unsigned LEB128 of the 32-bit pattern, 1 to 5 bytes; negative values take 5.
    int32_t Read7BitEncodedInt32();
    std::span<const uint8_t> ReadBytes(size_t count);
    // 7-bit encoded byte length, then that many bytes of UTF-8.
    std::string ReadString();

    Engine::Vector2 ReadVector2();
    Engine::Vector3 ReadVector3();
    Engine::Vector4 ReadVector4();
    Engine::Color32 ReadColor32();
    Engine::Color ReadColor();
    Engine::Quaternion ReadQuaternion();
    Engine::Rect ReadRect();
    // 4-byte count, then that many 4-byte integers (fixed width, not 7-bit).
    std::vector<int32_t> ReadInt32Array();

  private:
    void Need(size_t count) const;

    std::span<const uint8_t> m_Data;
    size_t m_Pos = 0;
};

}  // namespace Framework
