/*
 * Appends values to a growing byte vector in the layout BinaryReader decodes. Multi-byte numbers
 * go through WriteUInt32, which settles the byte order, while strings and 7-bit integers append
 * bytes directly. Nothing marks a field's type, so the order of calls is the format.
 */
#include "framework/datatable/BinaryWriter.h"

#include <bit>
#include <stdexcept>

namespace Framework {

void BinaryWriter::WriteUInt32(uint32_t v) {
    // Lowest byte first: 513 is stored as 01 02 00 00.
    for (int i = 0; i < 4; ++i) m_Data.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void BinaryWriter::WriteInt64(int64_t value) {
    auto v = static_cast<uint64_t>(value);
    WriteUInt32(static_cast<uint32_t>(v));
    WriteUInt32(static_cast<uint32_t>(v >> 32));
}

void BinaryWriter::WriteSingle(float value) {
    WriteUInt32(std::bit_cast<uint32_t>(value));
}

void BinaryWriter::WriteDouble(double value) {
    WriteInt64(std::bit_cast<int64_t>(value));
}

void BinaryWriter::Write7BitEncodedInt32(int32_t value) {
    // Unsigned, so a negative value enters the loop and takes five bytes: -1 becomes FF FF FF FF
    // 0F. As a signed number it would fail the test at once.
    auto v = static_cast<uint32_t>(value);
    while (v >= 0x80) {
        // The cast keeps the low eight bits: 300 writes AC, leaving 2, which ends the loop and is
        // written as 02.
        m_Data.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    m_Data.push_back(static_cast<uint8_t>(v));
}

void BinaryWriter::WriteBytes(std::span<const uint8_t> bytes) {
    m_Data.insert(m_Data.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::WriteString(std::string_view value) {
    Write7BitEncodedInt32(static_cast<int32_t>(value.size()));
    m_Data.insert(m_Data.end(), value.begin(), value.end());
}

void BinaryWriter::WriteVector2(Engine::Vector2 v) {
    WriteSingle(v.x);
    WriteSingle(v.y);
}

void BinaryWriter::WriteVector3(Engine::Vector3 v) {
    WriteSingle(v.x);
    WriteSingle(v.y);
    WriteSingle(v.z);
}

void BinaryWriter::WriteVector4(Engine::Vector4 v) {
    WriteSingle(v.x);
    WriteSingle(v.y);
    WriteSingle(v.z);
    WriteSingle(v.w);
}

void BinaryWriter::WriteColor32(Engine::Color32 c) {
    // The channel order is fixed here and must match ReadColor32.
    for (uint8_t b : {c.r, c.g, c.b, c.a}) m_Data.push_back(b);
}

void BinaryWriter::WriteColor(Engine::Color c) {
    WriteVector4({c.r, c.g, c.b, c.a});
}

void BinaryWriter::WriteQuaternion(Engine::Quaternion q) {
    WriteVector4({q.x, q.y, q.z, q.w});
}

void BinaryWriter::WriteRect(Engine::Rect r) {
    WriteVector4({r.x, r.y, r.width, r.height});
}

void BinaryWriter::WriteInt32Array(std::span<const int32_t> values) {
    WriteInt32(static_cast<int32_t>(values.size()));
    for (int32_t v : values) WriteInt32(v);
}

void BinaryWriter::PatchInt32(size_t position, int32_t value) {
    // Needs all four bytes to exist already, so write a placeholder first and keep the Length()
    // taken just before it as the position.
    if (position + 4 > m_Data.size()) throw std::out_of_range("BinaryWriter::PatchInt32 outside the data");
    auto v = static_cast<uint32_t>(value);
    // Uses the byte order of WriteUInt32 but overwrites in place, so the length and later fields
    // do not move.
    for (int i = 0; i < 4; ++i) m_Data[position + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace Framework
