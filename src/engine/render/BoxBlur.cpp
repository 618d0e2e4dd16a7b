#include "engine/render/BoxBlur.h"

#include <algorithm>
#include <cstring>

#include "engine/render/BandPool.h"

namespace Engine {

namespace {
// Sums of up to 129 samples of 255 times this stay inside 32 bits.
constexpr int kShift = 16;

struct Plane {
    const Color32* px;
    size_t stride;
    const Color32* row(int y) const { return px + size_t(y) * stride; }
};

inline Color32 Average(const uint32_t* s, uint32_t mul) {
    constexpr uint32_t half = 1u << (kShift - 1);
    return Color32(uint8_t((s[0] * mul + half) >> kShift), uint8_t((s[1] * mul + half) >> kShift),
                   uint8_t((s[2] * mul + half) >> kShift), uint8_t((s[3] * mul + half) >> kShift));
}
inline void Add(uint32_t* s, Color32 c) {
    s[0] += c.r, s[1] += c.g, s[2] += c.b, s[3] += c.a;
}
inline void Sub(uint32_t* s, Color32 c) {
    s[0] -= c.r, s[1] -= c.g, s[2] -= c.b, s[3] -= c.a;
}

// Rows y0..y1 of `src` blurred across into `dst` (w x h, tightly packed); edges repeat.
void PassAcross(Plane src, Color32* dst, int w, int r, uint32_t mul, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        const Color32* in = src.row(y);
        Color32* out = dst + size_t(y) * w;
        uint32_t s[4] = {0, 0, 0, 0};
        for (int k = -r; k <= r; ++k) Add(s, in[std::clamp(k, 0, w - 1)]);
        for (int x = 0; x < w; ++x) {
            out[x] = Average(s, mul);
            Add(s, in[std::min(x + r + 1, w - 1)]);
            Sub(s, in[std::max(x - r, 0)]);
        }
    }
}

// Columns x0..x1 of `src` blurred down into `dst`, a row at a time so reads stay in cache lines.
void PassDown(const Color32* src, Color32* dst, int w, int h, int r, uint32_t mul, int x0, int x1,
              std::vector<uint32_t>& sums) {
    const int n = x1 - x0;
    sums.assign(size_t(n) * 4, 0);
    for (int k = -r; k <= r; ++k) {
        const Color32* in = src + size_t(std::clamp(k, 0, h - 1)) * w + x0;
        for (int i = 0; i < n; ++i) Add(&sums[size_t(i) * 4], in[i]);
    }
    for (int y = 0; y < h; ++y) {
        Color32* out = dst + size_t(y) * w + x0;
        const Color32* add = src + size_t(std::min(y + r + 1, h - 1)) * w + x0;
        const Color32* sub = src + size_t(std::max(y - r, 0)) * w + x0;
        for (int i = 0; i < n; ++i) {
            uint32_t* s = &sums[size_t(i) * 4];
            out[i] = Average(s, mul);
            Add(s, add[i]);
            Sub(s, sub[i]);
        }
    }
}

bool MaskPasses(MaskTest test, uint8_t level, uint8_t ref) {
    switch (test) {
        case MaskTest::AtLeast:
            return level >= ref;
        case MaskTest::Below:
            return level < ref;
        case MaskTest::None:
            break;
    }
    return true;
}
}  // namespace

void BoxBlur::Apply(OffscreenTarget& target, const Settings& in) {
    m_LastCached = false;
    IntRect region = in.region.Intersect({0, 0, target.width(), target.height()});
    if (region.empty() || in.radius <= 0 || in.passes <= 0) return;
    const int w = region.x1 - region.x0, h = region.y1 - region.y0;
    const int r = std::min({in.radius, 64, std::max(w, h)});
    const uint32_t mul = ((1u << kShift) + uint32_t(r)) / uint32_t(2 * r + 1);
    const size_t n = size_t(w) * h;
    const size_t rowBytes = size_t(w) * sizeof(Color32);

    // The cache key is the source itself: compared row by row, copied when it differs.
    bool same = m_HaveCache && m_CachedRadius == r && m_CachedPasses == in.passes &&
                m_CachedRegion.x0 == region.x0 && m_CachedRegion.y0 == region.y0 &&
                m_CachedRegion.x1 == region.x1 && m_CachedRegion.y1 == region.y1 && m_Source.size() == n;
    m_Source.resize(n);
    for (int y = 0; y < h; ++y) {
        const Color32* row = target.row(region.y0 + y) + region.x0;
        Color32* kept = &m_Source[size_t(y) * w];
        if (same && std::memcmp(kept, row, rowBytes) == 0) continue;
        same = false;
        std::memcpy(static_cast<void*>(kept), row, rowBytes);
    }

    if (!same) {
        m_A.resize(n);
        m_B.resize(n);
        int threads = BandPool::Get().threads();
        if (in.maxThreads > 0) threads = std::min(threads, in.maxThreads);
        // Small regions are not worth the hand-over.
        const int parts = n < 64 * 1024 ? 1 : threads * 2;
        const int rowParts = std::min(parts, h), colParts = std::min(parts, std::max(1, w / 16));
        Plane src{m_Source.data(), size_t(w)};
        for (int p = 0; p < in.passes; ++p) {
            BandPool::Get().Run(rowParts, [&](int band) {
                PassAcross(src, m_A.data(), w, r, mul, h * band / rowParts, h * (band + 1) / rowParts);
            });
            BandPool::Get().Run(colParts, [&](int strip) {
                thread_local std::vector<uint32_t> sums;
                PassDown(m_A.data(), m_B.data(), w, h, r, mul, w * strip / colParts,
                         w * (strip + 1) / colParts, sums);
            });
            src = {m_B.data(), size_t(w)};
        }
        m_CachedRegion = region;
        m_CachedRadius = r;
        m_CachedPasses = in.passes;
        m_HaveCache = true;
    } else {
        m_LastCached = true;
    }

    const int tw = target.width();
    for (int y = 0; y < h; ++y) {
        Color32* row = target.row(region.y0 + y) + region.x0;
        const Color32* blurred = &m_B[size_t(y) * w];
        if (in.maskTest == MaskTest::None) {
            std::memcpy(static_cast<void*>(row), blurred, rowBytes);
            continue;
        }
        const uint8_t* levels = &target.maskLevels()[size_t(region.y0 + y) * tw + region.x0];
        for (int x = 0; x < w; ++x)
            if (MaskPasses(in.maskTest, levels[x], in.maskRef)) row[x] = blurred[x];
    }
}

}  // namespace Engine
