#pragma once
// The renderer's backdrop blur: box passes over a region of a frame, all those across (two rows
// at a time) and then all those down, each direction one sweep over the frame, on 8-bit channels
// with running sums, spread over the band threads (rows across, column strips down). The buffers
// stay between frames, and a region whose pixels and settings are the same as the last blur's
// gets the last result without blurring again. The result lands only where the mask test
// passes, as for any other graphic.
#include <cstdint>
#include <vector>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Rasterizer.h"

namespace Engine {

class BoxBlur {
  public:
    struct Settings {
        IntRect region;
        int radius = 0, passes = 0;
        MaskTest maskTest = MaskTest::None;
        uint8_t maskRef = 0;
        int maxThreads = 0;  // 0: every band thread; 1: the calling thread only
    };
    void Apply(OffscreenTarget& target, const Settings& settings);
    // True when the last Apply reused the cached result.
    bool lastWasCached() const { return m_LastCached; }

  private:
    std::vector<Color32> m_Source, m_A, m_B;  // source copy (the cache key), ping-pong planes
    std::vector<char> m_RowChanged;           // per band of the copy-in: a row differed
    IntRect m_CachedRegion;
    int m_CachedRadius = -1, m_CachedPasses = -1;
    bool m_HaveCache = false, m_LastCached = false;
};

}  // namespace Engine
