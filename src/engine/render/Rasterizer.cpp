/*
 * Clips the caller's state to the target, turns its texture into a sampler and hands the triangles
 * to the drawing routines. RasterTriangles walks the index list, offers two neighbouring triangles
 * to DrawRect first and falls back to DrawTriangle for one at a time. RasterOffsetCopies has
 * DrawRings draw all the copies at once or returns false with nothing counted, so the caller can
 * still draw them one by one.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>

#include "engine/render/RasterRect.h"
#include "engine/render/RasterRings.h"
#include "engine/render/RasterTriangle.h"

namespace Engine {

using namespace Raster;

namespace {
// The state inside the target.
RasterState InTarget(const RasterState& state, const OffscreenTarget& target) {
    RasterState st = state;
    st.clip = st.clip.Intersect({0, 0, target.width(), target.height()});
    // The span columns are cut apart from the clip, as they may reach beyond it on either side.
    if (st.spanClip) st.spanX0 = std::max(st.spanX0, 0), st.spanX1 = std::min(st.spanX1, target.width());
    return st;
}

Sampler SamplerOf(const Texture2D* tex) {
    Sampler smp;
    // A texture with an empty side, or with a pixel array that does not match its size, leaves the
    // sampler at its defaults.
    if (tex && tex->width() > 0 && tex->height() > 0 &&
        tex->pixels().size() == size_t(tex->width()) * tex->height()) {
        smp.px = tex->pixels().data();
        smp.w = tex->width();
        smp.h = tex->height();
        smp.repeat = tex->wrapMode() == WrapMode::Repeat;
    }
    return smp;
}
}  // namespace

void RasterTriangles(OffscreenTarget& target, const RasterState& state, const RasterVertex* verts,
                     size_t vertCount, const uint32_t* indices, size_t indexCount, float dx, float dy,
                     RasterStats* stats) {
    if (target.width() <= 0 || target.height() <= 0) return;
    const RasterState st = InTarget(state, target);
    const Sampler smp = SamplerOf(st.texture);
    // Cover, shape and span columns do not count as special; masks, gray, silhouettes and soft
    // masks do.
    bool special = st.maskTest != MaskTest::None || st.writeMask || !st.writeColor || st.gray ||
                   st.silhouette || st.softMask;
    auto valid = [&](size_t i) {
        return indices[i] < vertCount && indices[i + 1] < vertCount && indices[i + 2] < vertCount;
    };
    // Indices left over after the last full triangle are ignored: with 7 of them, i takes 0 and 3.
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        if (!valid(i)) {
            if (stats) ++stats->skipped;
            continue;
        }
        const RasterVertex* tri[3] = {&verts[indices[i]], &verts[indices[i + 1]], &verts[indices[i + 2]]};
        if (i + 5 < indexCount && valid(i + 3)) {
            const RasterVertex* next[3] = {&verts[indices[i + 3]], &verts[indices[i + 4]],
                                           &verts[indices[i + 5]]};
            if (DrawRect(target, st, smp, special, tri, next, dx, dy)) {
                if (stats) stats->triangles += 2;
                // With the loop's own step this moves six indices on, past both triangles.
                i += 3;
                continue;
            }
        }
        bool ok = DrawTriangle(target, st, smp, special, tri, dx, dy);
        if (stats) ++(ok ? stats->triangles : stats->skipped);
    }
}

bool RasterOffsetCopies(OffscreenTarget& target, const RasterState& state, const RasterVertex* verts,
                        size_t vertCount, const uint32_t* indices, size_t indexCount, const float* dx,
                        const float* dy, int count, RasterStats* stats) {
    if (target.width() <= 0 || target.height() <= 0 || indexCount != 6 || count <= 0) return false;
    for (size_t i = 0; i < 6; ++i)
        if (indices[i] >= vertCount) return false;
    const RasterState st = InTarget(state, target);
    const Sampler smp = SamplerOf(st.texture);
    const RasterVertex* t0[3] = {&verts[indices[0]], &verts[indices[1]], &verts[indices[2]]};
    const RasterVertex* t1[3] = {&verts[indices[3]], &verts[indices[4]], &verts[indices[5]]};
    if (!DrawRings(target, st, smp, t0, t1, dx, dy, count)) return false;
    // Each copy is two triangles, so 16 copies add 32.
    if (stats) stats->triangles += 2 * size_t(count);
    return true;
}

}  // namespace Engine
