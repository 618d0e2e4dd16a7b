#pragma once
// Software triangle drawing into an OffscreenTarget. Pixel (x, y) is covered when its centre is
// inside the triangle; edges shared by two triangles are owned by exactly one of them, so quads
// made of two triangles blend each pixel once. Colours and texture coordinates are interpolated
// affinely; textures are straight-alpha RGBA drawn with the usual "over" blend.
#include <cstddef>
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/SoftMaskArea.h"
#include "engine/render/Texture.h"

namespace Engine {

struct OpaqueRuns;

struct IntRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    IntRect Intersect(const IntRect& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

struct RasterVertex {
    float x = 0, y = 0;  // screen pixels, origin lower-left
    float u = 0, v = 0;
    Color32 color{255, 255, 255, 255};
};

enum class MaskTest : uint8_t { None, AtLeast, Below };

struct RasterState {
    IntRect clip;                        // must lie within the target
    const Texture2D* texture = nullptr;  // null: untextured (white)
    bool bilinear = true;
    MaskTest maskTest = MaskTest::None;  // compares the pixel's mask level with maskRef
    uint8_t maskRef = 0;
    bool writeMask = false;  // set the level to maskValue where the texture's alpha is above 0
    uint8_t maskValue = 0;
    bool writeColor = true;
    bool gray = false;        // desaturate what is drawn
    bool silhouette = false;  // draw the texture's alpha shape in silhouetteColor
    Color32 silhouetteColor{0, 0, 0, 255};
    const SoftMaskArea* softMask = nullptr;  // scales the drawn alpha pixel by pixel
    // Pixels that a later draw covers opaquely are skipped: `cover` holds, for each group of
    // kCoverGroup pixels of a row (coverStride groups a row), the last draw that fills the group
    // opaquely; groups holding more than `coverMine` are drawn over later.
    const uint32_t* cover = nullptr;
    int coverStride = 0;
    uint32_t coverMine = 0;
    // The texture's opaque and transparent parts, when known: unrotated rectangles skip the
    // pixels whose texels are all transparent (they would draw nothing).
    const OpaqueRuns* shape = nullptr;
    // Drawing a part of the frame again (a changed region), the columns of the frame and the
    // command's own clip: spans work out their texture coordinates and colours from there and
    // step on to `clip`, so each pixel comes out as it does when the whole frame is drawn.
    bool spanClip = false;
    int spanX0 = 0, spanX1 = 0;
};

constexpr int kCoverGroupShift = 2, kCoverGroup = 1 << kCoverGroupShift;

struct RasterStats {
    size_t triangles = 0, skipped = 0;
};

// Draws the indexed triangles offset by (dx, dy) pixels. Triangles with an index out of range or a
// coordinate that is not finite (or absurdly far away) are skipped and counted.
void RasterTriangles(OffscreenTarget& target, const RasterState& state, const RasterVertex* verts,
                     size_t vertCount, const uint32_t* indices, size_t indexCount, float dx = 0, float dy = 0,
                     RasterStats* stats = nullptr);

// RasterTriangles for each of `count` offsets (dx[k], dy[k]) in turn, the same triangles each time,
// when the result is known to be pixel for pixel the same done at once: outline rings, a silhouette
// rectangle moved by whole pixels, the state's cover test the same for every copy (no copy covers
// another). False, drawing nothing, otherwise. Counts as RasterTriangles would.
bool RasterOffsetCopies(OffscreenTarget& target, const RasterState& state, const RasterVertex* verts,
                        size_t vertCount, const uint32_t* indices, size_t indexCount, const float* dx,
                        const float* dy, int count, RasterStats* stats = nullptr);

// Writes `value` into the cover groups (see RasterState::cover) that these triangles fill with
// opaque pixels: unrotated rectangles of an opaque colour whose texels there are opaque by `runs`
// (null: only untextured ones count). Rows outside state.clip are left alone.
void MarkOpaqueCover(uint32_t* cover, int coverStride, uint32_t value, const RasterState& state,
                     const OpaqueRuns* runs, const RasterVertex* verts, size_t vertCount,
                     const uint32_t* indices, size_t indexCount);

}  // namespace Engine
