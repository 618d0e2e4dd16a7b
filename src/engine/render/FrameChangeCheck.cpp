/*
 * Flattens each draw list into a snapshot of plain values, vertices and indices, and compares it
 * command by command with the snapshot of the call before. Commands that differ are turned into
 * pixel rectangles, which are merged as they come in so that they stay few and apart. Two sets of
 * buffers take turns: one is filled while the other serves as the reference, and they swap at the
 * end of every call.
 */
#include "engine/render/FrameChangeCheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Effects.h"
#include "engine/render/Material.h"

namespace Engine {

namespace {
// A redraw of more than this share of the frame is drawn whole.
constexpr double kWholeShare = 0.6;
}  // namespace

// The offsets are left out on purpose: an earlier command that grew shifts them without changing
// this one. Equal counts here are also what keeps the memcmp calls in Changed within both buffers.
bool FrameChangeCheck::Command::SameLook(const Command& o) const {
    return texture == o.texture && material == o.material && textureVersion == o.textureVersion &&
           materialVersion == o.materialVersion && emoji == o.emoji && emojiVersion == o.emojiVersion &&
           vertices == o.vertices && indices == o.indices && std::memcmp(clip, o.clip, sizeof clip) == 0 &&
           stencilLevel == o.stencilLevel && stencil == o.stencil && stencilInvert == o.stencilInvert &&
           showMaskGraphic == o.showMaskGraphic && alpha == o.alpha && softTexture == o.softTexture &&
           softVersion == o.softVersion && std::memcmp(softMap, o.softMap, sizeof softMap) == 0 &&
           std::memcmp(softRect, o.softRect, sizeof softRect) == 0 && softInvert == o.softInvert;
}

IntRect FrameChangeCheck::Cover(const Command& c, const std::vector<UIVertex>& vertices, int width,
                                int height) {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = c.vertexOffset; i < c.vertexOffset + c.vertices; ++i) {
        const Vector3& p = vertices[i].position;
        // One NaN or infinite corner would otherwise spoil the bounds of the whole mesh.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        if (!any) x0 = x1 = p.x, y0 = y1 = p.y, any = true;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    if (!any) return {};
    const int m = c.margin;
    // Rounds outwards, then adds the margin: x from 10.3 to 20.2 with margin 1 gives 9 to 22. The
    // clamp comes before the cast because converting a float that does not fit an int is
    // undefined.
    auto lo = [m](float f) { return int(std::clamp(std::floor(f), -1e6f, 1e6f)) - m; };
    auto hi = [m](float f) { return int(std::clamp(std::ceil(f), -1e6f, 1e6f)) + m; };
    IntRect r = IntRect{lo(x0), lo(y0), hi(x1), hi(y1)}.Intersect({0, 0, width, height});
    // clip[0] only says that a clip exists; x, y, width and height follow. The clip is widened by
    // the margin too, so x = 100 and width 50 with margin 1 keep 99 to 151.
    if (c.clip[0])
        r = r.Intersect({c.clip[1] - m, c.clip[2] - m, c.clip[1] + c.clip[3] + m, c.clip[2] + c.clip[4] + m});
    return r;
}

namespace {
IntRect Join(const IntRect& a, const IntRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
double Area(const IntRect& r) {
    return r.empty() ? 0.0 : double(r.x1 - r.x0) * double(r.y1 - r.y0);
}
// Rectangles closer than this are drawn as one: each rectangle costs a pass over the draw list.
constexpr int kNear = 16;
bool Near(const IntRect& a, const IntRect& b) {
    return !IntRect{a.x0 - kNear, a.y0 - kNear, a.x1 + kNear, a.y1 + kNear}.Intersect(b).empty();
}
}  // namespace

// Expects a rectangle that is not empty. Each join removes one stored rectangle, so the loop ends,
// and afterwards no two stored rectangles are near each other.
void FrameChangeCheck::AddRect(IntRect r) {
    // Joined with every rectangle it comes near, again while the join grows into others.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t i = 0; i < m_Rects.size(); ++i)
            if (Near(m_Rects[i], r)) {
                r = Join(r, m_Rects[i]);
                m_Rects.erase(m_Rects.begin() + ptrdiff_t(i));
                grew = true;
                break;
            }
    }
    m_Rects.push_back(r);
}

void FrameChangeCheck::AddDirty(const IntRect& add) {
    // Joining an empty rectangle would stretch the box towards its meaningless corners.
    if (add.empty()) return;
    m_Dirty = m_Dirty.empty() ? add : Join(m_Dirty, add);
    AddRect(add);
    while (m_Rects.size() > kMaxRects) {
        size_t a = 0, b = 1;
        // Negative means no pair has been tried yet. Real growth cannot be negative, as the stored
        // rectangles do not overlap.
        double best = -1;
        for (size_t i = 0; i < m_Rects.size(); ++i)
            for (size_t j = i + 1; j < m_Rects.size(); ++j) {
                // Pixels the joined box adds: two 10 x 10 squares in the same rows, 20 apart, make
                // a 40 x 10 box, a growth of 200.
                const double growth =
                    Area(Join(m_Rects[i], m_Rects[j])) - Area(m_Rects[i]) - Area(m_Rects[j]);
                if (best < 0 || growth < best) best = growth, a = i, b = j;
            }
        const IntRect joined = Join(m_Rects[a], m_Rects[b]);
        // b is the larger index, so it goes first; erasing a first would shift it.
        m_Rects.erase(m_Rects.begin() + ptrdiff_t(b));
        m_Rects.erase(m_Rects.begin() + ptrdiff_t(a));
        // The bigger box may now be near others, so it goes through AddRect again. Every round
        // leaves at least one rectangle fewer.
        AddRect(joined);
    }
}

bool FrameChangeCheck::Changed(const DrawList& list, int width, int height, Color32 clear) {
    // The whole frame is new when there is nothing to compare it with command by command.
    bool whole = !m_Valid || width != m_Width || height != m_Height || !(clear == m_Clear) ||
                 list.commands.size() != m_Commands.size();
    bool changed = whole;
    m_Dirty = {};
    m_Rects.clear();
    m_Next.resize(list.commands.size());
    m_NextVertices.clear();
    m_NextIndices.clear();
    for (size_t k = 0; k < list.commands.size(); ++k) {
        const DrawCommand& c = list.commands[k];
        Command& d = m_Next[k];
        // m_Next still holds values from an older frame, and the optional parts below are written
        // only when present.
        d = Command{};
        d.texture = c.texture.get();
        d.textureVersion = c.texture ? c.texture->version() : 0;
        d.material = c.material.get();
        d.margin = c.material ? kMargin : kPlainMargin;
        if (c.material) {
            d.materialVersion = c.material->version();
            // The emoji texture can change while the main one stays the same, so it is tracked
            // with its own version.
            if (auto e = c.material->GetTexture("_EmojiTex"))
                d.emoji = e.get(), d.emojiVersion = e->version();
            d.blur = Effects::Classify(c.material->shader()) == EffectKind::Blur;
        }
        d.vertexOffset = m_NextVertices.size();
        d.vertices = c.vertices.size();
        d.indexOffset = m_NextIndices.size();
        d.indices = c.indices.size();
        if (c.clip)
            d.clip[0] = 1, d.clip[1] = c.clip->x, d.clip[2] = c.clip->y, d.clip[3] = c.clip->width,
            d.clip[4] = c.clip->height;
        d.stencilLevel = c.stencilLevel;
        d.stencil = int(c.stencil);
        d.stencilInvert = c.stencilInvert;
        d.showMaskGraphic = c.showMaskGraphic;
        d.alpha = c.alpha;
        if (const SoftMaskArea* soft = c.softMask.get()) {
            d.softTexture = soft->texture.get();
            d.softVersion = soft->texture ? soft->texture->version() : 0;
            // The mask's contents are copied, not its address, so an equal mask in a new object
            // counts as unchanged.
            const double map[6] = {soft->ux, soft->uy, soft->u0, soft->vx, soft->vy, soft->v0};
            std::memcpy(d.softMap, map, sizeof map);
            const float rect[4] = {soft->tx0, soft->ty0, soft->tx1, soft->ty1};
            std::memcpy(d.softRect, rect, sizeof rect);
            d.softInvert = soft->invert;
        }
        m_NextVertices.insert(m_NextVertices.end(), c.vertices.begin(), c.vertices.end());
        m_NextIndices.insert(m_NextIndices.end(), c.indices.begin(), c.indices.end());
        // Copying goes on for the next call's sake, but comparing stops: the old list may be
        // shorter, and k would run past its end.
        if (whole) continue;
        const Command& o = m_Commands[k];
        bool same = d.SameLook(o) &&
                    std::memcmp(m_NextVertices.data() + d.vertexOffset, m_Vertices.data() + o.vertexOffset,
                                d.vertices * sizeof(UIVertex)) == 0 &&
                    std::memcmp(m_NextIndices.data() + d.indexOffset, m_Indices.data() + o.indexOffset,
                                d.indices * sizeof(uint32_t)) == 0;
        if (same) continue;
        changed = true;
        // Both places matter: the old pixels must be cleared of the mesh and the new ones must
        // show it.
        IntRect before = Cover(o, m_Vertices, width, height), now = Cover(d, m_NextVertices, width, height);
        // A change that cannot be placed (a mask pop that moved, a blur that reads its neighbours)
        // redraws everything.
        if ((o.vertices == 0 && d.vertices == 0) || o.blur || d.blur) whole = true;
        AddDirty(before);
        AddDirty(now);
    }
    if (!whole)
        for (const Command& d : m_Next)
            if (d.blur) whole = true;  // a blur under a change samples what the change drew
    // The rectangles do not overlap, so the sum counts no pixel twice. In a 450 x 975 frame the
    // limit is 263250 pixels.
    double area = 0;
    for (const IntRect& r : m_Rects) area += Area(r);
    if (!whole && area > kWholeShare * double(width) * height) whole = true;
    // An unchanged list that holds a blur also gets here, so the rectangles mean something only
    // when the result is true.
    if (whole) {
        m_Dirty = {0, 0, width, height};
        m_Rects.assign(1, m_Dirty);
    }
    m_Whole = whole;
    m_Width = width, m_Height = height, m_Clear = clear;
    // Swapping keeps both allocations for reuse. It must come after the last comparison, since the
    // old snapshot becomes the next call's scratch space.
    std::swap(m_Commands, m_Next);
    std::swap(m_Vertices, m_NextVertices);
    std::swap(m_Indices, m_NextIndices);
    m_Valid = true;
    return changed;
}

}  // namespace Engine
