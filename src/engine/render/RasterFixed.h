#pragma once
// The rasterizer's fixed-point snapping arithmetic: corners snap to 1/256 of a pixel.
#include <cstdint>

namespace Engine::Raster {

constexpr int64_t kSubpixel = 256;           // 8 bits of sub-pixel precision
constexpr float kMaxCoord = float(1 << 20);  // beyond this a coordinate is garbage, not geometry

inline int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    int64_t q = a / b;
    if (a % b != 0 && a < 0) --q;
    return q;
}
inline int64_t CeilDiv(int64_t a, int64_t b) {
    return -FloorDiv(-a, b);
}
// Nearest integer, halves away from zero, without a library call (values are far below 2^62).
inline int64_t Round(double v) {
    return int64_t(v + (v >= 0 ? 0.5 : -0.5));
}

}  // namespace Engine::Raster
