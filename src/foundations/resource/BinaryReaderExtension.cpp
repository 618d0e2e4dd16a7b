/*
 * Forwards composite reads to the framework's reader, so the byte layouts live there; only the
 * date gets a check of its own here. The reader comes in by reference and moves on with every
 * read, so a row must read its fields in the order they are stored.
 */
#include "foundations/resource/BinaryReaderExtension.h"

#include "engine/log/Log.h"
#include "framework/datatable/BinaryReader.h"
#include "framework/datatable/DataFormatError.h"

namespace DrelkGame {

Engine::Color32 BinaryReaderExtension::ReadColor32(Framework::BinaryReader& r) {
    return r.ReadColor32();
}
Engine::Color BinaryReaderExtension::ReadColor(Framework::BinaryReader& r) {
    return r.ReadColor();
}

DateTime BinaryReaderExtension::ReadDateTime(Framework::BinaryReader& r) {
    // Taken before the read, so the error names the first of the eight bytes: a bad date at byte
    // 40 is reported as 40, though the reader then stands at 48.
    size_t at = r.Position();
    int64_t ticks = r.ReadInt64();
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw Framework::DataFormatError(Engine::Str("byte ", at, ": ", ticks, " ticks is not a date"));
    return DateTime(ticks, DateTimeKind::Unspecified);
}

Engine::Quaternion BinaryReaderExtension::ReadQuaternion(Framework::BinaryReader& r) {
    return r.ReadQuaternion();
}
Engine::Rect BinaryReaderExtension::ReadRect(Framework::BinaryReader& r) {
    return r.ReadRect();
}
Engine::Vector2 BinaryReaderExtension::ReadVector2(Framework::BinaryReader& r) {
    return r.ReadVector2();
}
Engine::Vector3 BinaryReaderExtension::ReadVector3(Framework::BinaryReader& r) {
    return r.ReadVector3();
}
Engine::Vector4 BinaryReaderExtension::ReadVector4(Framework::BinaryReader& r) {
    return r.ReadVector4();
}
std::vector<int32_t> BinaryReaderExtension::ReadInt32Array(Framework::BinaryReader& r) {
    return r.ReadInt32Array();
}

}  // namespace DrelkGame
