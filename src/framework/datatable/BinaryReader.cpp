/*
 * Decodes numbers, strings and engine math types from a borrowed byte span by moving one cursor
 * forward. Fixed-width reads call Need before touching the data, the 7-bit integer tests for the
 * end at each byte, and the larger types are assembled from these. Fields carry no tags, so
 * callers must read them in the order they were written. A composite read that throws midway
 * leaves the cursor after the parts already read.
 */
#include "framework/datatable/BinaryReader.h"

#include <bit>

#include "engine/log/Log.h"
#include "framework/datatable/DataFormatError.h"

namespace Framework {

void BinaryReader::Need(size_t count) const {
    // Compared with the bytes left, not as position plus count, because that sum could wrap for a
    // huge count.
    if (count > Remaining()) {
        throw DataFormatError(Engine::Str("truncated data: ", count, " bytes needed at byte ", m_Pos, ", ",
                                          Remaining(), " left"));
    }
}

void BinaryReader::Seek(size_t position) {
    // A position equal to the size is allowed and means the end of the data.
    if (position > m_Data.size()) {
        throw DataFormatError(Engine::Str("seek to byte ", position, " outside ", m_Data.size(), " bytes"));
    }
    m_Pos = position;
}

void BinaryReader::Skip(size_t count) {
    Need(count);
    m_Pos += count;
}

uint8_t BinaryReader::ReadByte() {
    Need(1);
    return m_Data[m_Pos++];
}

bool BinaryReader::ReadBoolean() {
    return ReadByte() != 0;
}

uint32_t BinaryReader::ReadUInt32() {
    Need(4);
    const uint8_t* p = m_Data.data() + m_Pos;
    m_Pos += 4;
    // Built with shifts, so neither the host's byte order nor alignment matters: bytes 01 02 00 00
    // give 513.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int32_t BinaryReader::ReadInt32() {
    return static_cast<int32_t>(ReadUInt32());
}

int64_t BinaryReader::ReadInt64() {
    // Separate statements fix the order, low half first; inside a single expression the two calls
    // could run either way round.
    uint64_t lo = ReadUInt32();
    uint64_t hi = ReadUInt32();
    return static_cast<int64_t>(lo | hi << 32);
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(ReadUInt32());
}

double BinaryReader::ReadDouble() {
    return std::bit_cast<double>(static_cast<uint64_t>(ReadInt64()));
}

// Each byte adds 7 bits, lowest group first, and a set high bit means another follows: AC 02 gives
// 44 + (2 << 7) = 300.
int32_t BinaryReader::Read7BitEncodedInt32() {
    size_t start = m_Pos;
    uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        if (AtEnd()) {
            throw DataFormatError(
                Engine::Str("truncated data: 7-bit encoded integer at byte ", start, " runs past the end"));
        }
        uint8_t b = m_Data[m_Pos++];
        // Tested before the overflow check, since a fifth byte with its high bit set also exceeds
        // 0x0F and would get the wrong message.
        if (i == 4 && (b & 0x80)) break;
        // The fifth byte carries only the top 4 bits of the 32.
        if (i == 4 && b > 0x0F) {
            throw DataFormatError(Engine::Str("7-bit encoded integer at byte ", start, " overflows 32 bits"));
        }
        value |= uint32_t(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) return static_cast<int32_t>(value);
    }
    throw DataFormatError(Engine::Str("7-bit encoded integer at byte ", start, " is longer than 5 bytes"));
}

// Returns a view into the buffer, not a copy, so it is valid only while that buffer lives.
std::span<const uint8_t> BinaryReader::ReadBytes(size_t count) {
    Need(count);
    auto out = m_Data.subspan(m_Pos, count);
    m_Pos += count;
    return out;
}

std::string BinaryReader::ReadString() {
    size_t at = m_Pos;
    int32_t length = Read7BitEncodedInt32();
    // Without this test a negative length would become a huge size_t and be reported as
    // truncation.
    if (length < 0) throw DataFormatError(Engine::Str("negative string length at byte ", at));
    auto bytes = ReadBytes(static_cast<size_t>(length));
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Engine::Vector2 BinaryReader::ReadVector2() {
    float x = ReadSingle();
    float y = ReadSingle();
    return {x, y};
}

Engine::Vector3 BinaryReader::ReadVector3() {
    float x = ReadSingle();
    float y = ReadSingle();
    float z = ReadSingle();
    return {x, y, z};
}

Engine::Vector4 BinaryReader::ReadVector4() {
    float x = ReadSingle();
    float y = ReadSingle();
    float z = ReadSingle();
    float w = ReadSingle();
    return {x, y, z, w};
}

Engine::Color32 BinaryReader::ReadColor32() {
    auto b = ReadBytes(4);
    return {b[0], b[1], b[2], b[3]};
}

Engine::Color BinaryReader::ReadColor() {
    Engine::Vector4 v = ReadVector4();
    return {v.x, v.y, v.z, v.w};
}

Engine::Quaternion BinaryReader::ReadQuaternion() {
    Engine::Vector4 v = ReadVector4();
    return {v.x, v.y, v.z, v.w};
}

Engine::Rect BinaryReader::ReadRect() {
    Engine::Vector4 v = ReadVector4();
    return {v.x, v.y, v.z, v.w};
}

std::vector<int32_t> BinaryReader::ReadInt32Array() {
    size_t at = m_Pos;
    int32_t count = ReadInt32();
    // Checked before allocating, so a false count cannot request a large vector; dividing avoids
    // overflow in count * 4. With 10 bytes left, at most 2 entries pass.
    if (count < 0 || static_cast<size_t>(count) > Remaining() / 4) {
        throw DataFormatError(Engine::Str("integer list at byte ", at, " claims ", count, " entries, ",
                                          Remaining(), " bytes left"));
    }
    std::vector<int32_t> out(static_cast<size_t>(count));
    for (auto& v : out) v = ReadInt32();
    return out;
}

}  // namespace Framework
