#pragma once
// Converters for the cells of text tables and for config values. Numbers are read with
// std::from_chars, so a table reads the same whatever the device locale: "." is the decimal point,
// a leading sign and blanks around the number are allowed, nothing else. Composite values split
// their text at "," and ignore parts beyond the ones they need; fewer parts fail.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Framework {

class TextValueParser {
  public:
    static std::optional<int32_t> ParseInt32(std::string_view text);
    static std::optional<float> ParseSingle(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    // "true" or "false" in any letter case.
    static std::optional<bool> ParseBoolean(std::string_view text);

    static std::optional<Engine::Vector2> ParseVector2(std::string_view text);
    static std::optional<Engine::Vector3> ParseVector3(std::string_view text);
    static std::optional<Engine::Vector4> ParseVector4(std::string_view text);
    // Four integers 0 to 255: r, g, b, a.
    static std::optional<Engine::Color32> ParseColor32(std::string_view text);
    // Four reals: r, g, b, a.
    static std::optional<Engine::Color> ParseColor(std::string_view text);
    static std::optional<Engine::Quaternion> ParseQuaternion(std::string_view text);
    // x, y, width, height.
    static std::optional<Engine::Rect> ParseRect(std::string_view text);
    // At least one integer; an empty text is an empty part and fails.
    static std::optional<std::vector<int32_t>> ParseInt32Array(std::string_view text);

    static std::string_view TrimBlanks(std::string_view text);
};

}  // namespace Framework
