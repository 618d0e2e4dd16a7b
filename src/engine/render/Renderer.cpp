/*
 * Turns a draw list into a flat list of ops and runs it over the frame: whole, in bands on several
 * threads, or in a few separate regions. Prepare appends the ops, vertices and extra indices of
 * each command; StartCover and PlaceOps then work out what can be passed by, and RunOps draws the
 * stretches between blurs. The bands share the ops, the vertices and the cover buffer, while each
 * has its own mask stack and figures. Ops point into the commands' index arrays, so the draw list
 * must stay unchanged until DrawImpl returns.
 */
#include "engine/render/Renderer.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/log/Log.h"
#include "engine/render/BandPool.h"
#include "engine/render/Effects.h"
#include "engine/render/RasterCover.h"
#include "engine/render/RasterFixed.h"

namespace Engine {

namespace {
// The box of the finite vertices in whole pixels, cut to `clip`, or an empty one when no vertex is
// finite. Corners from x 10.2 to 19.5 give columns 10 to 20, the end exclusive.
IntRect VertexBounds(const RasterVertex* v, size_t n, const IntRect& clip) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < n; ++i) {
        const RasterVertex& p = v[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!any) x0 = x1 = p.x, y0 = y1 = p.y, any = true;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    if (!any) return {};
    // Clamped before the cast, because converting a float outside the range of int is undefined.
    auto lo = [](float f) { return int(std::clamp(std::floor(f), -1e6f, 1e6f)); };
    auto hi = [](float f) { return int(std::clamp(std::ceil(f), -1e6f, 1e6f)); };
    return IntRect{lo(x0), lo(y0), hi(x1), hi(y1)}.Intersect(clip);
}

// Rounds instead of cutting off: 255 at 0.5 is 127.5 and gives 128. The clamp takes care of tints
// above 1 or below 0.
uint8_t Scale8(uint8_t c, float s) {
    return uint8_t(std::clamp(std::lround(c * s), 0L, 255L));
}

// The first key the material has wins whatever its value, so a stored 0 is used and `def` is not.
float FirstFloat(const Material& m, std::initializer_list<const char*> keys, float def) {
    for (const char* k : keys)
        if (m.floats().count(k)) return m.GetFloat(k);
    return def;
}

// The state for drawing within `area` (a band or a region): a clip cut on the left or right keeps
// its spans starting where the uncut clip's do.
RasterState InArea(const RasterState& state, const IntRect& area) {
    RasterState st = state;
    st.clip = state.clip.Intersect(area);
    // A clip of 0..800 cut to 100..300 keeps span columns 0..800. Columns already set stay, as
    // they come from a wider clip; a cut of rows alone needs none.
    if (!st.spanClip && (st.clip.x0 != state.clip.x0 || st.clip.x1 != state.clip.x1)) {
        st.spanClip = true;
        st.spanX0 = state.clip.x0, st.spanX1 = state.clip.x1;
    }
    return st;
}

// Frames smaller than this are not worth handing to other threads.
constexpr int64_t kBandingPixels = 128 * 1024;
// Limits the number of bands: a target 720 rows high is split into 22 at most.
constexpr int kMinBandRows = 32;
// Textures smaller than this are not worth mapping for their opaque and empty parts.
constexpr int64_t kMinShapeTexels = 64;
}  // namespace

void Renderer::Render(const DrawList& list, OffscreenTarget& target, Color32 clear) {
    DrawImpl(list, target, &clear);
}

void Renderer::RenderRegion(const DrawList& list, OffscreenTarget& target, Color32 clear,
                            const IntRect& region) {
    DrawImpl(list, target, &clear, &region);
}

void Renderer::RenderRegions(const DrawList& list, OffscreenTarget& target, Color32 clear,
                             const std::vector<IntRect>& regions) {
    // Nothing is drawn or cleared then, and the figures stay those of the frame before.
    if (regions.empty()) return;
    IntRect box = regions[0];
    for (const IntRect& r : regions)
        box = {std::min(box.x0, r.x0), std::min(box.y0, r.y0), std::max(box.x1, r.x1),
               std::max(box.y1, r.y1)};
    // One region goes the plain way, where it can still be split into bands; with m_Areas set it
    // could not.
    if (regions.size() == 1) return DrawImpl(list, target, &clear, &box);
    // Borrowed for this call. The commands are prepared for the box around all regions, and RunOps
    // then draws each region apart.
    m_Areas = &regions;
    DrawImpl(list, target, &clear, &box);
    m_Areas = nullptr;
}

void Renderer::Draw(const DrawList& list, OffscreenTarget& target) {
    // Without a clear colour no Clear op is made, so the list goes over what the target already
    // holds.
    DrawImpl(list, target, nullptr);
}

void Renderer::RenderToTexture(const DrawList& list, RenderTexture& texture, Color32 clear) {
    m_Scratch.Resize(texture.width(), texture.height());
    Render(list, m_Scratch, clear);
    m_Scratch.CopyTo(texture);
}

// Prepares all commands before drawing any. Ops hold offsets into m_Verts and m_AuxIndices, not
// pointers, because both grow while commands are added.
void Renderer::DrawImpl(const DrawList& list, OffscreenTarget& target, const Color32* clear,
                        const IntRect* region) {
    // Reset ahead of the early returns, so an empty frame reports zeros and not old figures.
    m_Stats = {};
    m_Ops.clear();
    m_Verts.clear();
    m_AuxIndices.clear();
    m_OpenMasks = 0;
    if (target.width() <= 0 || target.height() <= 0) return;
    IntRect bounds{0, 0, target.width(), target.height()};
    // The whole target, kept beside `bounds`, which a region shrinks: Prepare compares the two to
    // find where uncut spans start.
    m_Frame = bounds;
    if (region) bounds = bounds.Intersect(*region);
    if (bounds.empty()) return;
    if (clear) {  // cleared band by band, by the threads that draw them
        m_Ops.push_back(Op::Of(Op::Clear));
        m_Ops.back().clear = *clear;
        m_Ops.back().region = bounds;
    }
    for (const auto& cmd : list.commands) {
        ++m_Stats.commands;
        Prepare(cmd, bounds);
    }
    // The added pops give back the mask levels saved by the pushes, so an unclosed mask does not
    // stay in the target.
    if (m_OpenMasks > 0) {
        Log::Warning(
            Str("draw list left ", m_OpenMasks, " mask level(s) open; closed at the end of the frame"));
        while (m_OpenMasks-- > 0) m_Ops.push_back(Op::Of(Op::PopMask));
    }

    // Needs the finished op list, since the cover numbers are built from the ops' positions in it.
    m_UseCover = m_SkipHidden && StartCover(target);
    for (const Op& op : m_Ops)
        if (op.kind == Op::Blur) m_Areas = nullptr;  // it reads across them: the box around them all
    int bands = 1;
    // With 4 threads and 1080 rows this gives 8 bands, well under the row limit of 33. Separate
    // regions and small areas stay in one band.
    if (!m_Areas && int64_t(bounds.x1 - bounds.x0) * (bounds.y1 - bounds.y0) >= kBandingPixels) {
        int threads = BandPool::Get().threads();
        if (m_MaxThreads > 0) threads = std::min(threads, m_MaxThreads);
        // Twice as many bands as threads evens out busy and quiet parts of the screen.
        bands = std::clamp(threads > 1 ? threads * 2 : 1, 1, std::max(1, target.height() / kMinBandRows));
    }
    // Parts of the frame drawn apart (bands, redrawn regions) pass by the ops that miss them.
    if (bands > 1 || region) PlaceOps();
    // A band covers the same rows in each stretch of ops, so levels it saved before a blur are
    // restored by the same band after it.
    m_BandMasks.resize(size_t(bands));
    m_BandStats.assign(size_t(bands), RasterStats{});
    // Blurs read across bands, so they split the frame into parts drawn one after another.
    size_t from = 0;
    // With ten ops and a blur at 4, ops 0 to 3 are drawn, then the blur is applied, then ops 5 to
    // 9 are drawn.
    for (size_t i = 0; i < m_Ops.size(); ++i) {
        if (m_Ops[i].kind != Op::Blur) continue;
        RunOps(from, i, target, bands);
        const Op& op = m_Ops[i];
        m_Blur.Apply(target,
                     {op.region, op.radius, op.passes, op.state.maskTest, op.state.maskRef, m_MaxThreads});
        if (m_Blur.lastWasCached()) ++m_Stats.cachedBlurs;
        from = i + 1;
    }
    RunOps(from, m_Ops.size(), target, bands);

    // Every band sees every triangle, so one band's count is the frame's.
    m_Stats.triangles = m_BandStats[0].triangles;
    m_Stats.skippedTriangles = m_BandStats[0].skipped;
    if (m_Stats.skippedTriangles > 0 && !m_WarnedBadGeometry) {
        m_WarnedBadGeometry = true;
        Log::Warning(Str("renderer skipped ", m_Stats.skippedTriangles,
                         " triangle(s) with bad indices or coordinates (reported once)"));
    }
    // Lets go of the textures; the ops themselves stay in the list until the next frame clears it.
    for (auto& op : m_Ops) op.keep.reset();
    m_Opaque.NextFrame();
}

// Finds for each raster op a box holding all it can draw, so RunArea can pass it by without
// walking its triangles. An op with a bad index or coordinate stays unplaced: passing it by would
// count its triangles as drawn, while the rasterizer counts some as skipped.
void Renderer::PlaceOps() {
    for (Op& op : m_Ops) {
        if (op.kind != Op::Raster) continue;
        const uint32_t* idx = op.aux ? m_AuxIndices.data() + op.auxIndexOffset : op.indices;
        bool clean = true;
        for (size_t k = 0; k < op.indexCount && clean; ++k) clean = idx[k] < op.vertCount;
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        const RasterVertex* v = m_Verts.data() + op.vertOffset;
        for (size_t k = 0; k < op.vertCount && clean; ++k) {
            // The sums the rasterizer makes; it skips what is not finite or past its range.
            const float x = v[k].x + op.dx, y = v[k].y + op.dy;
            clean = std::isfinite(x) && std::isfinite(y) && std::fabs(x) <= Raster::kMaxCoord &&
                    std::fabs(y) <= Raster::kMaxCoord;
            if (k == 0) x0 = x1 = x, y0 = y1 = y;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
        // Corners from x 10.3 to 20.5 give a reach of 9 to 23, the end exclusive. The casts below
        // are reached just for coordinates already found finite and within range.
        op.placed = clean && op.vertCount > 0;
        // A pixel more each way than the corners reach: snapping moves them by a sub-pixel.
        if (op.placed)
            op.reach = {int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, int(std::ceil(x1)) + 2,
                        int(std::ceil(y1)) + 2};
    }
    // An image's rings are passed by together: the first carries them all.
    for (size_t i = 0; i < m_Ops.size(); ++i) {
        Op& first = m_Ops[i];
        if (first.rings <= 1 || i + size_t(first.rings) > m_Ops.size()) continue;
        for (size_t k = 1; k < size_t(first.rings); ++k) {
            const Op& ring = m_Ops[i + k];
            // One ring that could not be placed keeps the group from being passed by as a whole.
            first.placed = first.placed && ring.placed;
            first.reach = {std::min(first.reach.x0, ring.reach.x0), std::min(first.reach.y0, ring.reach.y0),
                           std::max(first.reach.x1, ring.reach.x1), std::max(first.reach.y1, ring.reach.y1)};
        }
    }
}

// Drops cover marks that would hide nothing and sets underCover where a test can pay off. Tiles
// are coarse and count as touched when a box reaches into them, so a useless mark or test may
// remain; the groups of the cover buffer decide the pixels.
void Renderer::PlanCover(int width, int height) {
    // Tiles of the frame: an op that covers a tile only the ops after it touch hides nothing, and
    // an op whose tiles no later cover reaches needs no test.
    constexpr int kTile = 32;
    // Rounded up so the last columns and rows have a tile: 1920 by 1080 makes 60 by 34.
    const int tw = (width + kTile - 1) / kTile, th = (height + kTile - 1) / kTile;
    auto tiles = [&](const Op& op) {
        IntRect b = VertexBounds(m_Verts.data() + op.vertOffset, op.vertCount, op.state.clip);
        if (op.dx != 0 || op.dy != 0) {  // outline rings: offset silhouettes
            // Widened by the larger offset on all sides, which is more than a ring needs but holds
            // it whichever way it moves.
            const int m = int(std::ceil(std::max(std::fabs(op.dx), std::fabs(op.dy))));
            b = IntRect{b.x0 - m, b.y0 - m, b.x1 + m, b.y1 + m}.Intersect(op.state.clip);
        }
        if (b.empty()) return IntRect{};
        // The end is exclusive again: columns 30 to 64 touch tiles 0 and 1, and (64 - 1) / 32 + 1
        // gives 2.
        return IntRect{b.x0 / kTile, b.y0 / kTile, (b.x1 - 1) / kTile + 1, (b.y1 - 1) / kTile + 1};
    };
    std::vector<uint8_t> grid(size_t(tw) * size_t(th), 0);
    auto any = [&](const IntRect& t) {
        for (int y = t.y0; y < t.y1; ++y)
            for (int x = t.x0; x < t.x1; ++x)
                if (grid[size_t(y) * tw + x]) return true;
        return false;
    };
    auto set = [&](const IntRect& t) {
        for (int y = t.y0; y < t.y1; ++y)
            std::fill_n(grid.begin() + ptrdiff_t(y) * tw + t.x0, t.x1 - t.x0, 1);
    };
    // Forward: a cover is worth marking where an op before it (not the clear) drew.
    for (Op& op : m_Ops) {
        if (op.kind != Op::Raster) continue;
        const IntRect t = tiles(op);
        if (t.empty()) {
            op.cover = false;
            continue;
        }
        // Asked before the op's own tiles are set, or each cover would find itself underneath.
        if (op.cover) op.cover = any(t);
        set(t);
    }
    // Backward: an op is tested where a cover after it (and after no blur between) lies.
    std::fill(grid.begin(), grid.end(), 0);
    for (size_t i = m_Ops.size(); i-- > 0;) {
        Op& op = m_Ops[i];
        // The blur reads the pixels drawn before it, so a cover that comes after it must not keep
        // them from being drawn.
        if (op.kind == Op::Blur) std::fill(grid.begin(), grid.end(), 0);
        if (op.kind != Op::Raster) continue;
        const IntRect t = tiles(op);
        if (t.empty()) continue;
        // Again asked before the op's own tiles are set, so an op is not tested on account of its
        // own cover.
        op.underCover = any(t);
        if (op.cover) set(t);
    }
}

// Decides whether this frame uses the cover buffer and reserves its numbers. Op i marks with
// m_FrameBase + i, and each frame starts above the numbers of the last, so old marks rank below
// all ops of this frame and need no clearing. Ten ops from base 1 use 1 to 10, and the next frame
// starts at 12.
bool Renderer::StartCover(const OffscreenTarget& target) {
    bool any = false;
    for (const Op& op : m_Ops) any |= op.cover;
    if (!any) return false;
    PlanCover(target.width(), target.height());
    // Asked a second time because PlanCover may have dropped the last cover.
    any = false;
    for (const Op& op : m_Ops) any |= op.cover;
    if (!any) return false;
    const int w = target.width(), h = target.height();
    const size_t ops = m_Ops.size() + 1;
    // A new size, or numbers nearing their limit, wipes the buffer and restarts at 1, which leaves
    // 0 below any op's number.
    if (w != m_CoverW || h != m_CoverH || m_CoverBase > 0x7F000000u - ops) {
        m_CoverW = w, m_CoverH = h;
        // Rounded up, so a width of 10 takes 3 groups of four pixels.
        m_CoverStride = (w + kCoverGroup - 1) >> kCoverGroupShift;
        m_Cover.assign(size_t(m_CoverStride) * size_t(h), 0);
        m_CoverBase = 1;
    }
    m_FrameBase = m_CoverBase;
    m_CoverBase += uint32_t(ops);
    return true;
}

// Goes through the ops in drawing order, so where covers overlap the later op's higher number is
// what remains.
void Renderer::MarkCovers(size_t from, size_t to, const IntRect& rows) {
    for (size_t i = from; i < to; ++i) {
        const Op& op = m_Ops[i];
        if (!op.cover) continue;
        // Cut to the band's rows, which keeps bands from writing each other's part of the shared
        // buffer.
        const RasterState st = InArea(op.state, rows);
        if (st.clip.empty()) continue;
        const uint32_t* idx = op.aux ? m_AuxIndices.data() + op.auxIndexOffset : op.indices;
        MarkOpaqueCover(m_Cover.data(), m_CoverStride, m_FrameBase + uint32_t(i), st, op.opaque,
                        m_Verts.data() + op.vertOffset, op.vertCount, idx, op.indexCount);
    }
}

void Renderer::RunOps(size_t from, size_t to, OffscreenTarget& target, int bands) {
    if (from >= to) return;
    // The areas share mask stack 0. That works because a frame with a blur has dropped m_Areas:
    // all ops run in one stretch, and pushes and pops balance before the next area begins.
    if (m_Areas) {  // a few rectangles apart, one after another; the first counts the figures
        RasterStats unused;
        for (size_t k = 0; k < m_Areas->size(); ++k)
            RunArea(from, to, target, (*m_Areas)[k], 0, k == 0 ? m_BandStats[0] : unused);
        return;
    }
    if (bands == 1) return RunBand(from, to, target, 0, 1);
    BandPool::Get().Run(bands, [&](int band) { RunBand(from, to, target, band, bands); });
}

void Renderer::RunBand(size_t from, size_t to, OffscreenTarget& target, int band, int bands) {
    const int h = target.height(), w = target.width();
    // Multiplying before dividing makes neighbouring bands meet without gap or overlap: 1080 rows
    // in 7 bands start 0..154, 154..308. The 64-bit product cannot overflow for real sizes.
    const IntRect rows{0, int(int64_t(h) * band / bands), w, int(int64_t(h) * (band + 1) / bands)};
    RunArea(from, to, target, rows, band, m_BandStats[size_t(band)]);
}

// Runs the ops inside `rows`. Several bands may do this at the same time, so a call keeps to its
// own pixels, mask levels, mask stack and `stats`, and just reads the ops.
void Renderer::RunArea(size_t from, size_t to, OffscreenTarget& target, const IntRect& rows, int band,
                       RasterStats& stats) {
    const int w = target.width();
    auto& masks = m_BandMasks[size_t(band)];
    // Marked ahead of all drawing here, since an op has to know about the covers that come after
    // it.
    if (m_UseCover) MarkCovers(from, to, rows);
    for (size_t i = from; i < to; ++i) {
        const Op& op = m_Ops[i];
        switch (op.kind) {
            case Op::Raster: {
                RasterState st = InArea(op.state, rows);
                // A group that would run past `to` is taken ring by ring.
                const size_t rings = op.rings > 1 && i + size_t(op.rings) <= to ? size_t(op.rings) : 1;
                if (op.placed && op.reach.Intersect(st.clip).empty()) {  // draws nothing here
                    // Counted as if drawn, so each band arrives at the same figures: 16 rings of
                    // two triangles add 32.
                    stats.triangles += rings * (op.indexCount / 3);
                    // The loop's own step passes the last ring.
                    i += rings - 1;
                    break;
                }
                // On false nothing was drawn or counted; this ring is then drawn alone below and
                // the others follow in their turn.
                if (rings > 1 && RunRings(i, st, target, stats)) {
                    i += rings - 1;
                    break;
                }
                if (m_UseCover && op.underCover && !st.writeMask) {  // a mask is written whatever covers it
                    st.cover = m_Cover.data();
                    st.coverStride = m_CoverStride;
                    // Marks above this number come from later ops, so neither the op itself nor an
                    // earlier one hides its pixels.
                    st.coverMine = m_FrameBase + uint32_t(i);
                }
                const uint32_t* idx = op.aux ? m_AuxIndices.data() + op.auxIndexOffset : op.indices;
                // A band outside the clip still walks the triangles: they count for the frame's figures.
                RasterTriangles(target, st, m_Verts.data() + op.vertOffset, op.vertCount, idx, op.indexCount,
                                op.dx, op.dy, &stats);
                break;
            }
            case Op::PushMask: {
                // Keeps a copy of the mask levels in the mask's box, before the following op
                // overwrites them, for PopMask to put back.
                SavedMask saved;
                saved.region = op.region.Intersect(rows);
                const IntRect& r = saved.region;
                if (!r.empty()) {
                    int rw = r.x1 - r.x0;
                    saved.levels.resize(size_t(rw) * (r.y1 - r.y0));
                    for (int y = r.y0; y < r.y1; ++y)
                        std::memcpy(&saved.levels[size_t(y - r.y0) * rw],
                                    &target.maskLevels()[size_t(y) * w + r.x0], size_t(rw));
                }
                // Pushed even when its region is empty, so that each pop in this band still meets
                // its own push.
                masks.push_back(std::move(saved));
                break;
            }
            case Op::PopMask: {
                if (masks.empty()) break;
                const SavedMask& saved = masks.back();
                const IntRect& r = saved.region;
                if (!r.empty()) {
                    int rw = r.x1 - r.x0;
                    for (int y = r.y0; y < r.y1; ++y)
                        std::memcpy(&target.maskLevels()[size_t(y) * w + r.x0],
                                    &saved.levels[size_t(y - r.y0) * rw], size_t(rw));
                }
                masks.pop_back();
                break;
            }
            case Op::Clear: {
                const IntRect r = op.region.Intersect(rows);
                if (r.empty()) break;
                Color32* first = target.row(r.y0) + r.x0;
                // The first row is filled pixel by pixel and then copied whole to the rows below.
                std::fill(first, first + (r.x1 - r.x0), op.clear);
                for (int y = r.y0 + 1; y < r.y1; ++y)
                    std::memcpy(static_cast<void*>(target.row(y) + r.x0), first,
                                size_t(r.x1 - r.x0) * sizeof(Color32));
                break;
            }
            // DrawImpl applies blurs itself between two stretches of ops.
            case Op::Blur:
                break;
        }
    }
}

// Turns one command into ops, whose order is the drawing order: the mask push, then the outline
// rings, then the graphic. A blur command adds its blur in place of the graphic.
void Renderer::Prepare(const DrawCommand& cmd, const IntRect& bounds) {
    if (cmd.stencil == StencilOp::PopMask) {
        // A pop without an open mask is dropped, which keeps pushes and pops balanced for the
        // bands' stacks.
        if (m_OpenMasks > 0) {
            --m_OpenMasks;
            m_Ops.push_back(Op::Of(Op::PopMask));
        }
        return;
    }
    // `clip` is what gets drawn and `own` is what the whole frame would draw; the command's clip
    // cuts both.
    IntRect clip = bounds, own = m_Frame;
    if (cmd.clip) {
        const IntRect c{cmd.clip->x, cmd.clip->y, cmd.clip->x + cmd.clip->width,
                        cmd.clip->y + cmd.clip->height};
        clip = clip.Intersect(c);
        own = own.Intersect(c);
    }

    const Material* mat = cmd.material.get();
    EffectKind kind = mat ? Effects::Classify(mat->shader()) : EffectKind::Plain;
    Color tint = CommandTint(cmd);
    Op base;
    base.vertOffset = m_Verts.size();
    base.vertCount = cmd.vertices.size();
    base.indices = cmd.indices.data();
    base.indexCount = cmd.indices.size();
    // The steps below read the vertices back from m_Verts for boxes and colours, so they are
    // copied first.
    CopyVertices(cmd, tint);
    base.state.clip = clip;
    // With a region of columns 100..200 and a command clip of 50..400, pixels 100..200 are drawn
    // while spans start from 50..400.
    if (clip.x0 != own.x0 || clip.x1 != own.x1) {  // a region: spans start where the whole frame's do
        base.state.spanClip = true;
        base.state.spanX0 = own.x0, base.state.spanX1 = own.x1;
    }
    if (cmd.softMask && cmd.stencil != StencilOp::WriteMask) {
        // Done here, before any band starts to draw with the shared soft mask.
        cmd.softMask->PrepareCore();
        base.state.softMask = cmd.softMask.get();
        base.keepSoftMask = cmd.softMask;
    }
    bool isMask = cmd.stencil == StencilOp::WriteMask;
    // May append the PushMask op, which has to come before the op that writes the mask.
    PrepareStencil(cmd, base);
    if (!isMask && kind == EffectKind::Blur) return PrepareBlur(cmd, base);
    if (kind == EffectKind::Gray) base.state.gray = true;
    // Sets `keep`, which PrepareShape reads; both come before the outline so the rings inherit
    // texture and shape.
    PrepareTexture(cmd, kind, isMask, base);
    PrepareShape(base);
    if (!isMask && kind == EffectKind::Outline) PrepareOutline(*mat, tint, base);
    // Returns ahead of PrepareCover, so text with emoji never counts as a cover.
    if (!isMask && kind == EffectKind::Emoji) return PrepareEmoji(cmd, base);
    // Comes after the outline has copied `base`, so the rings are not marked as covers.
    PrepareCover(base);
    m_Ops.push_back(std::move(base));
}

// Multiplies the command's alpha with the material's colour and overall alpha. The two alphas are
// clamped to 0..1 but the colour is not; Scale8 limits the result for each vertex.
Color Renderer::CommandTint(const DrawCommand& cmd) {
    Color tint(1, 1, 1, Mathf::Clamp01(cmd.alpha));
    if (const Material* mat = cmd.material.get()) {
        if (mat->colors().count("_Color")) tint = tint * mat->GetColor("_Color");
        if (mat->floats().count("_AllAlpha")) tint.a *= Mathf::Clamp01(mat->GetFloat("_AllAlpha"));
    }
    return tint;
}

void Renderer::CopyVertices(const DrawCommand& cmd, Color tint) {
    // A white, fully opaque tint changes nothing, so the colours are copied without scaling.
    bool plainTint = tint == Color::white();
    size_t vertOffset = m_Verts.size(), vertCount = cmd.vertices.size();
    m_Verts.resize(vertOffset + vertCount);
    for (size_t i = 0; i < vertCount; ++i) {
        const UIVertex& src = cmd.vertices[i];
        RasterVertex& v = m_Verts[vertOffset + i];
        v.x = src.position.x, v.y = src.position.y, v.u = src.uv0.x, v.v = src.uv0.y;
        v.color = plainTint ? src.color
                            : Color32(Scale8(src.color.r, tint.r), Scale8(src.color.g, tint.g),
                                      Scale8(src.color.b, tint.b), Scale8(src.color.a, tint.a));
    }
}

// Sets up either the writing of a mask or the test against the masks around the command; with
// neither, the state keeps its defaults.
void Renderer::PrepareStencil(const DrawCommand& cmd, Op& base) {
    RasterState& st = base.state;
    const Material* mat = cmd.material.get();
    if (cmd.stencil == StencilOp::WriteMask) {
        Op push = Op::Of(Op::PushMask);
        push.region = VertexBounds(m_Verts.data() + base.vertOffset, base.vertCount, st.clip);
        m_Ops.push_back(push);
        ++m_OpenMasks;
        ++m_Stats.masks;
        // Levels are stored in a byte, so masks nested deeper than 255 share the last level.
        int depth = std::min(m_OpenMasks, 255);
        st.writeMask = true;
        st.maskValue = uint8_t(depth);
        // A mask counts just inside the one around it: the third writes level 3 where the level is
        // at least 2. The outermost needs no test.
        if (depth > 1) st.maskTest = MaskTest::AtLeast, st.maskRef = uint8_t(depth - 1);
        st.writeColor = cmd.showMaskGraphic;
    } else if (cmd.stencilLevel > 0) {
        bool invert = cmd.stencilInvert ||
                      (mat && mat->floats().count("_StencilComp") && mat->GetInt("_StencilComp") == 6);
        // For level 2, AtLeast draws where the mask level is 2 or more and Below draws where it is
        // 0 or 1.
        st.maskTest = invert ? MaskTest::Below : MaskTest::AtLeast;
        st.maskRef = uint8_t(std::min(cmd.stencilLevel, 255));
    }
}

void Renderer::PrepareShape(Op& op) {
    // An 8 by 8 texture is just large enough. A texture passed over here has no opaque runs, so
    // PrepareCover then refuses the op.
    if (m_SkipHidden && op.keep && op.keep->width() * int64_t(op.keep->height()) >= kMinShapeTexels) {
        op.opaque = m_Opaque.Get(op.keep);
        op.state.shape = op.opaque;
    }
}

// Picks out ops that might hide what lies under them. Looking at the first vertex's alpha is a
// cheap way to drop most faded ones; MarkOpaqueCover settles it for each rectangle.
void Renderer::PrepareCover(Op& op) {
    const RasterState& st = op.state;
    if (st.maskTest != MaskTest::None || st.writeMask || !st.writeColor || st.gray || st.silhouette ||
        st.softMask || op.vertCount < 4 || op.indexCount < 6 || m_Verts[op.vertOffset].color.a != 255)
        return;
    // Without its opaque runs a textured op cannot be shown to fill its pixels.
    if (op.keep && !op.opaque) return;
    op.cover = true;
}

// The command's geometry is not drawn; its box alone says where to blur.
void Renderer::PrepareBlur(const DrawCommand& cmd, const Op& base) {
    const Material& mat = *cmd.material;
    Op blur = Op::Of(Op::Blur);
    blur.state = base.state;  // its mask test: the blur lands only inside the masks around it
    blur.region = VertexBounds(m_Verts.data() + base.vertOffset, base.vertCount, base.state.clip);
    blur.radius =
        std::clamp(int(std::lround(FirstFloat(mat, {"_BlurSize", "_Radius", "_Size"}, 4.0f))), 0, 64);
    // Rounded to a whole number and kept in 0..8; a material without the key gets 2 passes.
    blur.passes = std::clamp(int(std::lround(FirstFloat(mat, {"_Iterations"}, 2.0f))), 0, 8);
    m_Ops.push_back(blur);
    ++m_Stats.blurs;
}

void Renderer::PrepareTexture(const DrawCommand& cmd, EffectKind kind, bool isMask, Op& base) {
    const Material* mat = cmd.material.get();
    std::shared_ptr<Texture2D> tex = cmd.texture;
    // A mask keeps its plain texture, because the glow would change the alpha shape it writes.
    if (!isMask && kind == EffectKind::Glow && tex)
        tex =
            Effects::GlowTexture(tex, mat->GetFloat("_GlowSize", 1.5f), mat->GetFloat("_GlowStrength", 0.5f),
                                 mat->GetColor("_GlowColor", Color::white()));
    if (tex == Texture2D::White()) tex = nullptr;  // white needs no sampling
    // The state holds a bare pointer, so `keep` below holds the texture alive until the frame is
    // drawn.
    base.state.texture = tex.get();
    base.state.bilinear = tex && tex->filterMode() == FilterMode::Bilinear;
    base.keep = tex;
}

void Renderer::PrepareOutline(const Material& mat, Color tint, const Op& base) {
    // When `_Outline` is present it alone switches the outline; otherwise an `_Emission2` that is
    // not black switches it on and gives the colour. With neither there is no outline.
    bool hasSwitch = mat.floats().count("_Outline") > 0;
    bool on = hasSwitch && mat.GetFloat("_Outline") > 0.5f;
    Color color = mat.GetColor("_OutlineColor", Color::white());
    if (!hasSwitch && mat.colors().count("_Emission2")) {
        Color e = mat.GetColor("_Emission2");
        on = e.r > 0 || e.g > 0 || e.b > 0;
        color = e;
    }
    // At eight rings a pixel, the limit of 16 makes 128 ops, exactly what the arrays in RunRings
    // hold. Raise both together.
    int size = std::clamp(int(std::lround(mat.GetFloat("_OutlineSize", 2.0f))), 0, 16);
    if (!on || size <= 0) return;
    // Rings of offset silhouettes under the graphic, one pixel further out each.
    Op ring = base;
    ring.state.silhouette = true;
    ring.state.silhouetteColor = Color32(color);
    // The outline fades with the graphic, but its colour takes no tint.
    ring.state.silhouetteColor.a = Scale8(ring.state.silhouetteColor.a, tint.a);
    const size_t first = m_Ops.size();
    for (int r = 1; r <= size; ++r) {
        // Shortens the diagonal steps so the ring stays roughly round: for r = 3, d is 2, about
        // 2.8 pixels out.
        int d = std::max(1, int(std::lround(r * 0.7071f)));
        const int offsets[8][2] = {{r, 0}, {-r, 0}, {0, r}, {0, -r}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (auto& o : offsets) {
            ring.dx = float(o[0]), ring.dy = float(o[1]);
            m_Ops.push_back(ring);
        }
    }
    // Just the first ring carries the count; PlaceOps and RunArea take the group from there.
    m_Ops[first].rings = int(m_Ops.size() - first);
}

// Tries to draw a whole outline in one go. False means nothing was drawn or counted, and RunArea
// goes on ring by ring.
bool Renderer::RunRings(size_t i, const RasterState& area, OffscreenTarget& target, RasterStats& stats) {
    const Op& op = m_Ops[i];
    const size_t n = size_t(op.rings);
    float dx[128], dy[128];
    if (n > 128 || area.writeMask) return false;
    bool under = false;
    for (size_t k = 0; k < n; ++k) {
        const Op& ring = m_Ops[i + k];
        dx[k] = ring.dx, dy[k] = ring.dy;
        // One ring with a cover over it is enough to give the whole group the test.
        under |= ring.underCover;
    }
    // Rings cover nothing, so whatever covers one ring's pixel later covers every ring's: the
    // first ring's test holds for all. A ring no later cover reaches finds nothing covered.
    RasterState st = area;
    if (m_UseCover && under) {
        st.cover = m_Cover.data();
        st.coverStride = m_CoverStride;
        st.coverMine = m_FrameBase + uint32_t(i);
    }
    const uint32_t* idx = op.aux ? m_AuxIndices.data() + op.auxIndexOffset : op.indices;
    return RasterOffsetCopies(target, st, m_Verts.data() + op.vertOffset, op.vertCount, idx, op.indexCount,
                              dx, dy, int(n), &stats);
}

// Splits the command into two ops that draw from different textures, all glyphs first and then all
// emoji, whatever their order in the command.
void Renderer::PrepareEmoji(const DrawCommand& cmd, const Op& base) {
    const size_t vertOffset = base.vertOffset, vertCount = base.vertCount;
    // Triangles whose second UVs are set come from the emoji atlas; the rest are glyphs.
    Op glyphs = base, emoji = base;
    // Both take their indices from m_AuxIndices, as neither uses the command's list as it stands.
    glyphs.aux = emoji.aux = true;
    glyphs.auxIndexOffset = m_AuxIndices.size();
    std::vector<uint32_t> emojiTris;
    const uint32_t* indices = cmd.indices.data();
    for (size_t i = 0; i + 2 < cmd.indices.size(); i += 3) {
        bool isEmoji = false;
        for (int k = 0; k < 3; ++k) {
            uint32_t ix = indices[i + k];
            // One corner with a second UV other than (0, 0) makes the whole triangle an emoji; bad
            // indices are left for the rasterizer to skip.
            if (ix < vertCount && (cmd.vertices[ix].uv1.x != 0 || cmd.vertices[ix].uv1.y != 0))
                isEmoji = true;
        }
        (isEmoji ? emojiTris : m_AuxIndices)
            .insert((isEmoji ? emojiTris : m_AuxIndices).end(), indices + i, indices + i + 3);
    }
    glyphs.indexCount = m_AuxIndices.size() - glyphs.auxIndexOffset;
    m_Ops.push_back(glyphs);
    // The emoji triangles get their own vertices carrying the second UVs.
    emoji.vertOffset = m_Verts.size();
    emoji.auxIndexOffset = m_AuxIndices.size();
    // Each corner gets a vertex of its own, so the new indices simply run 0, 1, 2 and on, and a
    // vertex shared with a glyph keeps its first UVs.
    for (uint32_t ix : emojiTris) {
        RasterVertex v = m_Verts[vertOffset + (ix < vertCount ? ix : 0)];
        if (ix < vertCount)
            v.u = cmd.vertices[ix].uv1.x, v.v = cmd.vertices[ix].uv1.y;
        else
            v.x = std::numeric_limits<float>::quiet_NaN();  // skipped like any bad index
        // Counted from the emoji's own first vertex, and taken before the push adds the vertex it
        // names.
        m_AuxIndices.push_back(uint32_t(m_Verts.size() - emoji.vertOffset));
        m_Verts.push_back(v);
    }
    emoji.vertCount = emojiTris.size();
    emoji.indexCount = emojiTris.size();
    auto emojiTex = cmd.material->GetTexture("_EmojiTex");
    if (!emojiTex) emojiTex = Texture2D::Placeholder("emoji", 4, 4);
    emoji.state.texture = emojiTex.get();
    // The runs copied from `base` describe the glyph texture and would skip the wrong pixels of
    // the atlas.
    emoji.opaque = nullptr;
    emoji.state.shape = nullptr;
    emoji.state.bilinear = emojiTex->filterMode() == FilterMode::Bilinear;
    emoji.keep = emojiTex;
    m_Ops.push_back(emoji);
}

}  // namespace Engine
