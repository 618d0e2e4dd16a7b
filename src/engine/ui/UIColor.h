#pragma once
// Float colours to the bytes meshes carry, with exact halves going to the even neighbour
// (127.5 -> 128, 126.5 -> 126): mesh effects depend on this rule to the last bit.
#include <cmath>
#include <cstdint>

#include "engine/math/Vector.h"

namespace Engine {

inline uint8_t ToByteEven(float v) {
    return static_cast<uint8_t>(std::nearbyint(Mathf::Clamp01(v) * 255.0f));
}
inline Color32 ToColor32Even(Color c) {
    return {ToByteEven(c.r), ToByteEven(c.g), ToByteEven(c.b), ToByteEven(c.a)};
}

// Channel-wise product of two byte colours, rounded to nearest.
inline Color32 MultiplyColor32(Color32 a, Color32 b) {
    auto m = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

}  // namespace Engine
