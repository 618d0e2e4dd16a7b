#pragma once
// Where a texture is fully opaque: for each row, the runs of texels whose alpha is 255, and the
// span outside which every texel is transparent. An image drawn from opaque texels hides what lies
// under it, so the renderer need not draw that first; where all its texels are transparent it
// draws nothing, so the renderer need not visit those pixels.
// Runs are kept per texture and version; a texture that changes every frame (a video) is never
// mapped, and one not drawn for a while is forgotten.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {

struct OpaqueRuns {
    int w = 0, h = 0;
    bool allOpaque = false;
    std::vector<uint32_t> rowStart;  // row r's runs are runs[rowStart[r] .. rowStart[r + 1])
    struct Run {
        int32_t a, b;  // texels a..b inclusive
    };
    std::vector<Run> runs;  // none when the texture's alpha is too speckled to be worth mapping
    std::vector<Run> seen;  // for each row, the first and last texel that is not transparent (a > b: none)

    // Null when the texture is too big to map.
    static std::unique_ptr<OpaqueRuns> Build(const Texture2D& tex);
    const Run* RowBegin(int r) const { return runs.data() + rowStart[size_t(r)]; }
    const Run* RowEnd(int r) const { return runs.data() + rowStart[size_t(r) + 1]; }
};

class OpaqueRunsCache {
  public:
    // The runs of `tex` as it is now, or null while it is not known to hold still (seen at the
    // same version in two frames) or has no use as a cover.
    const OpaqueRuns* Get(const std::shared_ptr<Texture2D>& tex);
    // Counts frames; forgets textures not drawn for a while.
    void NextFrame();

  private:
    struct Entry {
        std::weak_ptr<Texture2D> tex;
        uint64_t version = 0;
        int w = 0, h = 0;
        uint64_t firstFrame = 0, lastFrame = 0;
        bool built = false;
        std::unique_ptr<OpaqueRuns> runs;
    };
    std::unordered_map<const Texture2D*, Entry> m_Entries;
    uint64_t m_Frame = 1;
};

}  // namespace Engine
