#pragma once
// The quad fast path: images, glyphs and panels as one span per row.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/OpaqueRuns.h"
#include "engine/render/RasterFixed.h"
#include "engine/render/RasterPixels.h"

namespace Engine::Raster {

// An unrotated rectangle as it is drawn: its pixel box inside the clip and where each row samples.
struct RectSetup {
    int64_t X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;      // its corners in sub-pixels, before the clip
    int64_t px0 = 0, px1 = 0, py0 = 0, py1 = 0;  // inclusive
    Color32 color;
    int64_t U = 0, dU = 0;  // at the first column, 16.16 texels shifted by half a texel
    // The texture row coordinate of pixel row yy, the same way.
    int64_t V(int64_t yy) const {
        return Round((lbv * h + dvdy * (double(yy) + 0.5 - sy0)) * 65536.0) - 32768;
    }
    float lbv = 0;
    int h = 1;
    double dvdy = 0, sy0 = 0;
};

enum class RectShape { NotRect, Empty, Rect };

// Two triangles that make an unrotated rectangle with one colour and texture coordinates along its
// sides (u by x, v by y): by far the most common shape (every image, glyph and panel), drawn as
// one span per row with no edge tests. It covers exactly the pixels the two triangles would: left
// and top edges inclusive, right and bottom exclusive. NotRect when the pair is not such a
// rectangle, Empty when it covers no pixel inside the clip.
// `startX0`: the column texture coordinates are worked out from when the rectangle begins left of
// the clip (see RasterState::spanClip); the clip's own left edge otherwise.
RectShape SetUpRect(const IntRect& clip, int startX0, const Sampler& smp, const RasterVertex* const (&t0)[3],
                    const RasterVertex* const (&t1)[3], float ox, float oy, RectSetup& r);

// The columns [k0, k1] of a rectangle's rows whose texels are not all transparent (a pixel whose
// texels all are draws nothing and writes no mask), row by row. `shape` is the texture's, of the
// sampler's size. The columns each texel column starts at are worked out once for the rectangle,
// so a row costs two lookups.
// Texel coordinates past this are far outside any texture: rows there are left untrimmed.
constexpr int64_t kFarTexel = int64_t(1) << 30;

class SeenColumns {
  public:
    SeenColumns(const RectSetup& r, bool bilinear, const OpaqueRuns& shape);
    // For the row sampling texel row coordinate V; false when it sees no texel.
    bool Row(int64_t V, int64_t& k0, int64_t& k1) const;
    // The columns whose sample lies in texel columns [lo, hi] (either end may be open: -kFar,
    // kFar; otherwise inside the texture); false when none.
    bool Between(int64_t lo, int64_t hi, int64_t& k0, int64_t& k1) const;

  private:
    const RectSetup& m_R;
    const OpaqueRuns& m_Shape;
    bool m_Bilinear;
    bool m_Far = false;  // texel columns far outside: every row untrimmed
    bool m_Table = false;
    int64_t m_N = 0;
    // m_FirstAt[t]: the first column sampling texel column t or after it (m_N: none).
    const int32_t* m_FirstAt = nullptr;
};

[[gnu::always_inline]] inline bool SeenColumns::Row(int64_t V, int64_t& k0, int64_t& k1) const {
    const int64_t n = m_N;
    const int64_t ty = m_Bilinear ? (V >> 16) : ((V + 32768) >> 16);
    if (m_Far || std::abs(ty) > kFarTexel) {
        k0 = 0, k1 = n - 1;  // far outside: as the kernels take it, untrimmed
        return true;
    }
    const int h = m_Shape.h, w = m_Shape.w;
    const auto& a = m_Shape.seen[size_t(std::clamp<int64_t>(ty, 0, h - 1))];
    const auto& b = m_Shape.seen[size_t(std::clamp<int64_t>(m_Bilinear ? ty + 1 : ty, 0, h - 1))];
    const bool emptyA = a.a > a.b, emptyB = b.a > b.b;
    if (emptyA && emptyB) return false;
    const int64_t first = emptyA ? b.a : emptyB ? a.a : std::min(a.a, b.a);
    const int64_t last = emptyA ? b.b : emptyB ? a.b : std::max(a.b, b.b);
    // Bilinear samples the pair (x, x + 1); past the texture's ends both clamp to one.
    const int64_t lo = first == 0 ? -kFar : (m_Bilinear ? first - 1 : first);
    const int64_t hi = last == w - 1 ? kFar : last;
    return Between(lo, hi, k0, k1);
}

[[gnu::always_inline]] inline bool SeenColumns::Between(int64_t lo, int64_t hi, int64_t& k0,
                                                        int64_t& k1) const {
    const bool openLo = lo <= -kFar, openHi = hi >= kFar;
    const int64_t w = m_Shape.w;
    if (!m_Table || (!openLo && (lo < 0 || lo > w)) || (!openHi && (hi < -1 || hi >= w)))
        return ColumnsIn(m_R.U, m_R.dU, m_N, m_Bilinear ? 0 : 32768, lo, hi, k0, k1);
    k0 = openLo ? 0 : m_FirstAt[size_t(lo)];
    k1 = openHi ? m_N - 1 : m_FirstAt[size_t(hi + 1)] - 1;
    return k0 <= k1;
}

// Draws such a rectangle; false when the pair is not one.
bool DrawRect(OffscreenTarget& target, const RasterState& st, const Sampler& smp, bool special,
              const RasterVertex* const (&t0)[3], const RasterVertex* const (&t1)[3], float ox, float oy);

}  // namespace Engine::Raster
