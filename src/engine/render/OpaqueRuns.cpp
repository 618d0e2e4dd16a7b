/*
 * Maps the opaque and the visible parts of textures row by row and caches the maps. Get builds one
 * only when a texture is asked for again in a later frame with its version and size unchanged.
 * NextFrame drives the counter that both this wait and the forgetting of idle entries depend on.
 */
#include "engine/render/OpaqueRuns.h"

namespace Engine {

namespace {
// Mapping a big atlas takes a few milliseconds once; past this it is not worth the hitch.
constexpr int64_t kMaxTexels = 4096 * 4096;
constexpr uint64_t kForgetAfterFrames = 300;
}  // namespace

std::unique_ptr<OpaqueRuns> OpaqueRuns::Build(const Texture2D& tex) {
    const int w = tex.width(), h = tex.height();
    if (w <= 0 || h <= 0 || int64_t(w) * h > kMaxTexels || tex.pixels().size() != size_t(w) * size_t(h))
        return nullptr;
    auto out = std::make_unique<OpaqueRuns>();
    out->w = w, out->h = h;
    out->rowStart.reserve(size_t(h) + 1);
    // A 64x64 texture may have 4096 / 8 + 64 = 576 runs before it counts as speckled.
    const size_t limit = size_t(w) * size_t(h) / 8 + 64;  // speckled alpha: no use as a cover
    bool all = true, speckled = false;
    const Color32* px = tex.pixels().data();
    out->seen.resize(size_t(h));
    for (int y = 0; y < h; ++y) {
        out->rowStart.push_back(uint32_t(out->runs.size()));
        const Color32* row = px + size_t(y) * size_t(w);
        int first = 0, last = w - 1;
        while (first < w && row[first].a == 0) ++first;
        while (last >= first && row[last].a == 0) --last;
        out->seen[size_t(y)] = {first, last};
        // The visible spans are still wanted for the remaining rows; only run collection stops.
        if (speckled) continue;
        int x = 0;
        while (x < w) {
            while (x < w && row[x].a != 255) ++x, all = false;
            const int a = x;
            while (x < w && row[x].a == 255) ++x;
            // A lone opaque texel is not recorded; the stored end is inclusive, so texels 3 to 5
            // become {3, 5}.
            if (x - a >= 2) out->runs.push_back({a, x - 1});
        }
        speckled = out->runs.size() > limit;
    }
    if (speckled) {
        out->runs.clear();
        // One zero per row plus the entry pushed below makes every row's run range empty, keeping
        // RowBegin and RowEnd valid.
        out->rowStart.assign(size_t(h), 0);
    }
    out->rowStart.push_back(uint32_t(out->runs.size()));
    out->allOpaque = all && !speckled;
    return out;
}

const OpaqueRuns* OpaqueRunsCache::Get(const std::shared_ptr<Texture2D>& tex) {
    if (!tex) return nullptr;
    Entry& e = m_Entries[tex.get()];
    // Ownership is compared as well as the address, since a new texture may be allocated where a
    // dead one was.
    const bool same = !e.tex.owner_before(tex) && !tex.owner_before(e.tex) && !e.tex.expired() &&
                      e.version == tex->version() && e.w == tex->width() && e.h == tex->height();
    if (!same) {
        e = Entry{};
        e.tex = tex;
        e.version = tex->version(), e.w = tex->width(), e.h = tex->height();
        e.firstFrame = m_Frame;
    }
    e.lastFrame = m_Frame;
    if (!e.built && m_Frame > e.firstFrame) {
        e.runs = OpaqueRuns::Build(*tex);
        // Set even when Build returns null, so a texture too big to map is not tried again.
        e.built = true;
    }
    return e.runs.get();
}

void OpaqueRunsCache::NextFrame() {
    ++m_Frame;
    if (m_Frame % 64 != 0) return;
    // An entry last used in frame 1 survives the sweep at 256 and goes at 320.
    for (auto it = m_Entries.begin(); it != m_Entries.end();)
        if (it->second.tex.expired() || m_Frame - it->second.lastFrame > kForgetAfterFrames)
            it = m_Entries.erase(it);
        else
            ++it;
}

}  // namespace Engine
