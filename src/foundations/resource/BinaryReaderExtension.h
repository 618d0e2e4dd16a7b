#pragma once
// Readers for composite values of byte-form table rows, on the framework's little-endian reader.
// Running past the end throws Framework::DataFormatError, which fails the row.
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "foundations/time/DateTime.h"

namespace Framework {
class BinaryReader;
}

namespace DrelkGame {

class BinaryReaderExtension {
  public:
    static Engine::Color32 ReadColor32(Framework::BinaryReader& binaryReader);
    static Engine::Color ReadColor(Framework::BinaryReader& binaryReader);
    // 8-byte signed ticks since 0001-01-01, kind unspecified; ticks outside the calendar throw.
    static DateTime ReadDateTime(Framework::BinaryReader& binaryReader);
    static Engine::Quaternion ReadQuaternion(Framework::BinaryReader& binaryReader);
    static Engine::Rect ReadRect(Framework::BinaryReader& binaryReader);
    static Engine::Vector2 ReadVector2(Framework::BinaryReader& binaryReader);
    static Engine::Vector3 ReadVector3(Framework::BinaryReader& binaryReader);
    static Engine::Vector4 ReadVector4(Framework::BinaryReader& binaryReader);
    // A fixed 4-byte count, then that many fixed 4-byte integers.
    static std::vector<int32_t> ReadInt32Array(Framework::BinaryReader& binaryReader);
};

}  // namespace DrelkGame
