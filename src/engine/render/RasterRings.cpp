#include "engine/render/RasterRings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/RasterCover.h"
#include "engine/render/RasterFixed.h"
#include "engine/render/RasterRect.h"
#include "engine/render/RasterRectWide.h"
#include "engine/render/RasterWide.h"
#include "engine/render/RasterWideLanes.h"

namespace Engine::Raster {

#if defined(DRELK_WIDE_LANES)
namespace {
using namespace WideLanes;

constexpr int kMaxRings = 256;

// The silhouette sampled once: the alpha of every pixel of the unmoved copy's box, with `pad`
// clear columns on each side so a moved copy's four-pixel reads stay inside.
struct Stamp {
    RectSetup r;
    int pad = 0;
    size_t stride = 0;
    std::vector<uint8_t> alpha;
    // Where copy (dx, dy) reads its alpha for pixel (x, y): alpha[at + x]; false past its rows.
    bool Row(int64_t y, int dx, int dy, ptrdiff_t& at) const {
        const int64_t sy = y - dy - r.py0;
        if (sy < 0 || sy > r.py1 - r.py0) return false;
        at = ptrdiff_t(size_t(sy) * stride) + pad - dx - ptrdiff_t(r.px0);
        return true;
    }
};

struct Copies {
    int dx[kMaxRings], dy[kMaxRings];
    int count = 0;
    int reach = 0;  // the largest offset
};

// The pixels [x0, x1) of row `dst`, each blended with copy k's alpha for k in order; `rows`: each
// copy's alpha row for this row (alpha + rows[k] + x), `live` of them.
DRELK_WIDE void LayRow(Color32* dst, int x0, int x1, const uint8_t* alpha, const ptrdiff_t* rows, int live,
                       const __m256i& silRgb) {
    // Four alphas into the alpha lanes of four pixels.
    const __m128i spread = _mm_setr_epi8(-1, -1, -1, 0, -1, -1, -1, 1, -1, -1, -1, 2, -1, -1, -1, 3);
    for (int x = x0; x < x1; x += 4) {
        const int count = std::min(4, x1 - x);
        const __m128i keep = _mm_cmpgt_epi32(_mm_set1_epi32(count), _mm_setr_epi32(0, 1, 2, 3));
        int* out = reinterpret_cast<int*>(dst + x);
        __m256i d = _mm256_setzero_si256();
        bool loaded = false;
        for (int k = 0; k < live; ++k) {
            uint32_t a4;
            std::memcpy(&a4, alpha + rows[k] + x, 4);
            if (a4 == 0) continue;  // a clear alpha blends to the pixel as it was
            if (!loaded) {
                d = _mm256_cvtepu8_epi16(count == 4 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(out))
                                                    : _mm_maskload_epi32(out, keep));
                loaded = true;
            }
            const __m256i c = _mm256_or_si256(
                silRgb, _mm256_cvtepu8_epi16(_mm_shuffle_epi8(_mm_cvtsi32_si128(int(a4)), spread)));
            d = BlendWide(c, d);
        }
        if (!loaded) continue;
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(d, _mm256_setzero_si256()), 0x08);
        if (count == 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(packed));
        else
            _mm_maskstore_epi32(out, keep, _mm256_castsi256_si128(packed));
    }
}

DRELK_WIDE void LayCopies(OffscreenTarget& target, const RasterState& st, const Stamp& s, const Copies& c) {
    const __m256i silRgb = _mm256_cvtepu8_epi16(_mm_set1_epi32(int(Load(&st.silhouetteColor) & 0x00FFFFFFu)));
    const IntRect& clip = st.clip;
    const int64_t y0 = std::max<int64_t>(clip.y0, s.r.py0 - c.reach),
                  y1 = std::min<int64_t>(clip.y1 - 1, s.r.py1 + c.reach);
    const int x0 = int(std::max<int64_t>(clip.x0, s.r.px0 - c.reach));
    const int x1 = int(std::min<int64_t>(clip.x1 - 1, s.r.px1 + c.reach)) + 1;
    if (x0 >= x1) return;
    const int width = target.width();
    ptrdiff_t rows[kMaxRings];
    for (int64_t y = y0; y <= y1; ++y) {
        int live = 0;
        for (int k = 0; k < c.count; ++k) live += s.Row(y, c.dx[k], c.dy[k], rows[live]);
        if (live == 0) continue;
        Color32* const dst = target.pixels().data() + size_t(y) * size_t(width);
        const uint8_t* alpha = s.alpha.data();
        if (!st.cover) {
            LayRow(dst, x0, x1, alpha, rows, live, silRgb);
            continue;
        }
        const uint32_t* groups = st.cover + size_t(y) * size_t(st.coverStride);
        ForUncovered(groups, x0, x1, st.coverMine,
                     [&](int a, int b) { LayRow(dst, a, b, alpha, rows, live, silRgb); });
    }
}
}  // namespace

bool DrawRings(OffscreenTarget& target, const RasterState& st, const Sampler& smp,
               const RasterVertex* const (&t0)[3], const RasterVertex* const (&t1)[3], const float* dx,
               const float* dy, int count) {
    if (!HasWideLanes() || count <= 0 || count > kMaxRings || !smp.px || smp.repeat || !st.bilinear ||
        !st.silhouette)
        return false;
    if (st.maskTest != MaskTest::None || st.writeMask || !st.writeColor || st.gray || st.softMask)
        return false;
    Copies c;
    c.count = count;
    for (int k = 0; k < count; ++k) {
        const float fx = dx[k], fy = dy[k];
        if (!(std::fabs(fx) <= 64 && std::fabs(fy) <= 64) || fx != std::trunc(fx) || fy != std::trunc(fy))
            return false;
        c.dx[k] = int(fx), c.dy[k] = int(fy);
        c.reach = std::max({c.reach, std::abs(c.dx[k]), std::abs(c.dy[k])});
    }
    // The unmoved copy over every pixel a moved one may reach inside the clip, its columns worked
    // out from its own first (as a copy that starts inside the clip works out its own).
    // A pixel more than they reach: a moved copy's corners may round a sub-pixel apart.
    thread_local Stamp s;
    const int reach = c.reach, out = reach + 1;
    const IntRect wide{st.clip.x0 - out, st.clip.y0 - out, st.clip.x1 + out, st.clip.y1 + out};
    const RectShape shape = SetUpRect(wide, -(1 << 30), smp, t0, t1, 0, 0, s.r);
    if (shape == RectShape::NotRect) return false;
    const int64_t margin = (int64_t(kMaxCoord) - out) * kSubpixel;
    for (int64_t v : {s.r.X0, s.r.X1, s.r.Y0, s.r.Y1})
        if (std::abs(v) > margin) return false;  // a moved copy might fall past the coordinates kept
    // No copy reaches into the clip (most threads' parts of the frame).
    if (shape == RectShape::Empty || st.clip.empty()) return true;
    if (s.r.dU <= 0) return false;  // mirrored: the wide loops take u rising only
    // Each copy must sample, pixel for pixel, what the unmoved one samples one offset away.
    const int startX0 = st.spanClip ? st.spanX0 : st.clip.x0;
    bool any = false;
    for (int k = 0; k < count; ++k) {
        RectSetup r;
        const int ox = c.dx[k], oy = c.dy[k];
        const RectShape copy = SetUpRect(st.clip, startX0, smp, t0, t1, float(ox), float(oy), r);
        if (copy == RectShape::NotRect) return false;
        if (r.X0 != s.r.X0 + ox * kSubpixel || r.X1 != s.r.X1 + ox * kSubpixel ||
            r.Y0 != s.r.Y0 + oy * kSubpixel || r.Y1 != s.r.Y1 + oy * kSubpixel)
            return false;
        if (copy == RectShape::Empty) continue;
        any = true;
        if (r.dU != s.r.dU || r.U - r.dU * r.px0 != s.r.U - s.r.dU * (s.r.px0 + ox) ||
            r.V(r.py0) != s.r.V(r.py0 - oy))
            return false;
    }
    if (!any) return true;
    const int64_t w = s.r.px1 - s.r.px0 + 1, h = s.r.py1 - s.r.py0 + 1;
    s.pad = 2 * reach + 4;
    s.stride = size_t(w + 2 * s.pad);
    s.alpha.assign(s.stride * size_t(h), 0);
    if (!WideSilhouetteAlphas(st, smp, s.r, s.alpha.data() + s.pad, s.stride)) return false;
    LayCopies(target, st, s, c);
    return true;
}
#else
bool DrawRings(OffscreenTarget&, const RasterState&, const Sampler&, const RasterVertex* const (&)[3],
               const RasterVertex* const (&)[3], const float*, const float*, int) {
    return false;
}
#endif

}  // namespace Engine::Raster
