#pragma once
// Draws DrawLists. Frames are composed on the CPU into an OffscreenTarget (the same code in the
// window and headless, so screenshots and tests see exactly what the window shows, and masks,
// effects and read-back need no GPU features); the window only uploads the finished frame.
// Textures are sampled straight from their pixels, so there is nothing to upload or cache per
// texture; only derived textures (glow halos) are cached, keyed by the source texture and its
// version. Large frames are drawn in horizontal bands on a few threads; every pixel comes out the
// same as on one thread. A Renderer is used from one thread at a time; renderers on different
// threads may draw at once (they share the band threads).
//
// Masks. Each pixel carries a mask level (0 outside every mask).
//  - WriteMask: the mesh's coverage, where its texture's alpha is above 0 (rounded panel sprites
//    mask with their shape; untextured meshes with their triangles) and where the pixel is inside
//    every enclosing mask, becomes the next level. Overlapping triangles of one mask do not count
//    twice. The mesh is also drawn when showMaskGraphic is set.
//  - PopMask: the levels the matching WriteMask changed are put back exactly (the region under it
//    is saved when it is written), so masks nest and siblings do not leak into each other.
//  - A command with stencilLevel n > 0 draws where the level is at least n (inside its n masks).
//  - A hole, as the guides use it: a mask whose mesh is the holes (rectangles, circles), then the
//    full-screen dim with stencilLevel = depth and stencilInvert set (or a material whose
//    "_StencilComp" is 6, not-equal): the dim lands everywhere except in the holes.
//  - Clip rectangles are plain scissors and combine with masks.
// Effects named by materials are listed in Effects.h.
#include <string>
#include <vector>

#include "engine/render/BoxBlur.h"
#include "engine/render/DrawList.h"
#include "engine/render/Effects.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/OpaqueRuns.h"
#include "engine/render/Rasterizer.h"

namespace Engine {

struct RenderStats {
    size_t commands = 0, triangles = 0, skippedTriangles = 0, masks = 0, blurs = 0, cachedBlurs = 0;
};

class Renderer {
  public:
    // Draws `list` over what `target` already holds.
    void Draw(const DrawList& list, OffscreenTarget& target);
    // Clears to `clear`, then draws.
    void Render(const DrawList& list, OffscreenTarget& target, Color32 clear);
    // The same within `region` only: the pixels outside it keep what they hold, so a frame that
    // changed in one corner is drawn again there (the pixels inside come out as a whole render's).
    void RenderRegion(const DrawList& list, OffscreenTarget& target, Color32 clear, const IntRect& region);
    // The same within each of `regions` (which do not overlap), preparing the list once.
    void RenderRegions(const DrawList& list, OffscreenTarget& target, Color32 clear,
                       const std::vector<IntRect>& regions);
    // Draws `list` into the render texture at its own size (cleared to `clear` first); its pixels
    // can then be read back or encoded as PNG.
    void RenderToTexture(const DrawList& list, RenderTexture& texture, Color32 clear = {0, 0, 0, 0});
    const RenderStats& lastStats() const { return m_Stats; }
    // Large frames are drawn in horizontal bands on several threads (the picture is the same
    // either way); 1 keeps drawing on the calling thread.
    void SetMaxThreads(int n) { m_MaxThreads = n; }
    // Pixels that a later opaque image covers, and those an image's clear texels leave alone, are
    // not drawn (the picture is the same either way); tests switch this off to compare.
    void SetSkipHidden(bool on) { m_SkipHidden = on; }

  private:
    // One step of a frame, prepared on the calling thread and then run for every band.
    struct Op {
        enum Kind { Raster, PushMask, PopMask, Blur, Clear } kind = Raster;
        RasterState state;
        size_t vertOffset = 0, vertCount = 0;
        const uint32_t* indices = nullptr;  // into the draw list, or...
        size_t auxIndexOffset = 0;          // ...into m_AuxIndices when `aux`
        bool aux = false;
        size_t indexCount = 0;
        float dx = 0, dy = 0;
        int rings = 0;  // on the first of an image's outline rings: how many ops they are
        // For parts of the frame drawn apart: the pixels the op may touch (its rings' too), when
        // `placed`; otherwise (bad geometry, which is counted as it is met) it is walked everywhere.
        bool placed = false;
        IntRect reach;
        IntRect region;
        int radius = 0, passes = 0;
        Color32 clear;
        std::shared_ptr<Texture2D> keep;  // derived textures live until the frame is drawn
        std::shared_ptr<const SoftMaskArea> keepSoftMask;
        bool cover = false;                  // may hide what is under it: marked before drawing
        bool underCover = false;             // a later op may hide some of it: skips what is hidden
        const OpaqueRuns* opaque = nullptr;  // where its texture is opaque
        static Op Of(Kind k) {
            Op o;
            o.kind = k;
            return o;
        }
    };
    struct SavedMask {
        IntRect region;
        std::vector<uint8_t> levels;
    };
    void DrawImpl(const DrawList& list, OffscreenTarget& target, const Color32* clear,
                  const IntRect* region = nullptr);
    // Turns one command into ops, step by step.
    void Prepare(const DrawCommand& cmd, const IntRect& bounds);
    static Color CommandTint(const DrawCommand& cmd);
    void CopyVertices(const DrawCommand& cmd, Color tint);
    void PrepareStencil(const DrawCommand& cmd, Op& base);
    void PrepareBlur(const DrawCommand& cmd, const Op& base);
    void PrepareTexture(const DrawCommand& cmd, EffectKind kind, bool isMask, Op& base);
    void PrepareOutline(const Material& mat, Color tint, const Op& base);
    void PrepareEmoji(const DrawCommand& cmd, const Op& base);
    // Draws ops [i, i + op.rings), an image's outline rings, in one go; false when they must be
    // drawn one by one.
    bool RunRings(size_t i, const RasterState& st, OffscreenTarget& target, RasterStats& stats);
    // Works out each op's reach (Op::placed) for the parts that pass by it.
    void PlaceOps();
    // Where the op's texture is opaque and where empty; whether the op may hide what is under it.
    void PrepareShape(Op& op);
    void PrepareCover(Op& op);
    void RunOps(size_t from, size_t to, OffscreenTarget& target, int bands);
    void RunBand(size_t from, size_t to, OffscreenTarget& target, int band, int bands);
    void RunArea(size_t from, size_t to, OffscreenTarget& target, const IntRect& rows, int band,
                 RasterStats& stats);
    // Finds, tile by tile, which ops may hide others and which may be hidden, and takes the cover
    // groups for this frame's ops; false when no op hides anything.
    bool StartCover(const OffscreenTarget& target);
    void PlanCover(int width, int height);
    void MarkCovers(size_t from, size_t to, const IntRect& rows);

    std::vector<Op> m_Ops;
    std::vector<RasterVertex> m_Verts;
    std::vector<uint32_t> m_AuxIndices;
    std::vector<std::vector<SavedMask>> m_BandMasks;
    std::vector<RasterStats> m_BandStats;
    int m_OpenMasks = 0;
    RenderStats m_Stats;
    OffscreenTarget m_Scratch;
    BoxBlur m_Blur;
    // For each group of pixels, the last op that fills it opaquely, as m_CoverBase + its index:
    // values from earlier frames are all below this frame's base, so the groups need no clearing.
    std::vector<uint32_t> m_Cover;
    int m_CoverW = 0, m_CoverH = 0, m_CoverStride = 0;
    uint32_t m_CoverBase = 1, m_FrameBase = 0;
    bool m_UseCover = false, m_SkipHidden = true;
    const std::vector<IntRect>* m_Areas = nullptr;  // RenderRegions' rectangles while it draws
    IntRect m_Frame;                                // the whole target, while it draws
    OpaqueRunsCache m_Opaque;
    int m_MaxThreads = 0;  // 0: as many as the pool has
    bool m_WarnedBadGeometry = false;
};

}  // namespace Engine
