#pragma once
// The rasterizer's fixed-point snapping arithmetic: corners snap to 1/256 of a pixel.
#include <algorithm>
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

// Far beyond any texel, but safe to shift by 16 and add to: an open end of a range.
constexpr int64_t kFar = int64_t(1) << 40;

// a / b rounded down (b > 0), from inv = 1.0 / b: a multiplication in doubles, settled exactly.
inline int64_t FloorQuot(int64_t a, int64_t b, double inv) {
    int64_t q = int64_t(double(a) * inv);  // near; the steps below settle it
    while (q * b > a) --q;
    while ((q + 1) * b <= a) ++q;
    return q;
}

// The columns k in [0, n) of a row whose sample (U0 + dU * k + off) >> 16 lies in [lo, hi]
// (either end may be open: -kFar, kFar): false when none.
inline bool ColumnsIn(int64_t U0, int64_t dU, int64_t n, int64_t off, int64_t lo, int64_t hi, int64_t& k0,
                      int64_t& k1) {
    // lo * 65536 <= U0 + off + dU * k < (hi + 1) * 65536
    const bool openLo = lo <= -kFar, openHi = hi >= kFar;
    const int64_t L = lo * 65536 - off - U0, H = (hi + 1) * 65536 - off - U0;  // H exclusive
    k0 = 0, k1 = n - 1;
    const int64_t e = dU < 0 ? -dU : dU;
    const double inv = e ? 1.0 / double(e) : 0.0;
    if (dU > 0) {
        if (!openLo) k0 = std::max(k0, -FloorQuot(-L, e, inv));      // ceil(L / dU)
        if (!openHi) k1 = std::min(k1, -FloorQuot(-H, e, inv) - 1);  // ceil(H / dU) - 1
    } else if (dU < 0) {                                             // L <= -e * k < H  <=>  -H < e * k <= -L
        if (!openHi) k0 = std::max(k0, FloorQuot(-H, e, inv) + 1);
        if (!openLo) k1 = std::min(k1, FloorQuot(-L, e, inv));
    } else if (!((openLo || L <= 0) && (openHi || 0 < H))) {
        return false;
    }
    return k0 <= k1;
}

}  // namespace Engine::Raster
