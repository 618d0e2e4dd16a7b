#include "engine/render/BoxBlur.h"

#include <algorithm>
#include <cstring>

#include "engine/render/BandPool.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {
// A window holds at most 129 samples of 255: its sums fit 16 bits, and sum x mul, with
// mul = 2^16 / (2r + 1), rounds back to a channel as its high half plus the top bit of its low half.
constexpr int kShift = 16;

struct Plane {
    const Color32* px;
    size_t stride;
    const Color32* row(int y) const { return px + size_t(y) * stride; }
};

inline uint8_t Scale(uint16_t sum, uint32_t mul) {
    return uint8_t((uint32_t(sum) * mul + (1u << (kShift - 1))) >> kShift);
}

#if defined(__SSE2__)
// One pixel's four channels as 16-bit lanes (the low four of eight).
inline __m128i Widen(const Color32* c) {
    int32_t v;
    std::memcpy(&v, c, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), _mm_setzero_si128());
}
// Lane by lane the same rounding as Scale.
inline __m128i ScaleLanes(__m128i sums, __m128i mul) {
    return _mm_add_epi16(_mm_mulhi_epu16(sums, mul), _mm_srli_epi16(_mm_mullo_epi16(sums, mul), 15));
}
#endif

// Rows y0..y1 of `src` blurred across into `dst` (w x h, tightly packed); edges repeat.
void PassAcross(Plane src, Color32* dst, int w, int r, uint32_t mul, int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
        const Color32* in = src.row(y);
        Color32* out = dst + size_t(y) * w;
#if defined(__SSE2__)
        const __m128i m = _mm_set1_epi16(int16_t(mul));
        __m128i s = _mm_setzero_si128();
        for (int k = -r; k <= r; ++k) s = _mm_add_epi16(s, Widen(&in[std::clamp(k, 0, w - 1)]));
        for (int x = 0; x < w; ++x) {
            const __m128i v = ScaleLanes(s, m);
            const int32_t px = _mm_cvtsi128_si32(_mm_packus_epi16(v, v));
            std::memcpy(static_cast<void*>(&out[x]), &px, 4);
            s = _mm_add_epi16(s, Widen(&in[std::min(x + r + 1, w - 1)]));
            s = _mm_sub_epi16(s, Widen(&in[std::max(x - r, 0)]));
        }
#else
        uint16_t s[4] = {0, 0, 0, 0};
        auto add = [&](Color32 c, int sign) {
            s[0] = uint16_t(s[0] + sign * c.r), s[1] = uint16_t(s[1] + sign * c.g);
            s[2] = uint16_t(s[2] + sign * c.b), s[3] = uint16_t(s[3] + sign * c.a);
        };
        for (int k = -r; k <= r; ++k) add(in[std::clamp(k, 0, w - 1)], 1);
        for (int x = 0; x < w; ++x) {
            out[x] = Color32(Scale(s[0], mul), Scale(s[1], mul), Scale(s[2], mul), Scale(s[3], mul));
            add(in[std::min(x + r + 1, w - 1)], 1);
            add(in[std::max(x - r, 0)], -1);
        }
#endif
    }
}

// Columns x0..x1 of `src` blurred down into `dst`, a row at a time so reads stay in cache lines.
void PassDown(const Color32* src, Color32* dst, int w, int h, int r, uint32_t mul, int x0, int x1,
              std::vector<uint16_t>& sums) {
    const int n = x1 - x0;
    const int lanes = n * 4;
    sums.assign(size_t(lanes), 0);
    // Byte i of a row segment pairs with sums[i]: the channels of pixel i/4 in order.
    auto addRow = [&](const uint8_t* add, const uint8_t* sub, uint8_t* out) {
        int i = 0;
#if defined(__SSE2__)
        const __m128i m = _mm_set1_epi16(int16_t(mul)), zero = _mm_setzero_si128();
        for (; i + 8 <= lanes; i += 8) {
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&sums[size_t(i)]));
            if (out) {
                const __m128i v = ScaleLanes(s, m);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(v, v));
            }
            s = _mm_add_epi16(
                s, _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(add + i)), zero));
            if (sub)
                s = _mm_sub_epi16(
                    s, _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(sub + i)), zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(&sums[size_t(i)]), s);
        }
#endif
        for (; i < lanes; ++i) {
            if (out) out[i] = Scale(sums[size_t(i)], mul);
            sums[size_t(i)] = uint16_t(sums[size_t(i)] + add[i] - (sub ? sub[i] : 0));
        }
    };
    auto bytes = [&](const Color32* row) { return reinterpret_cast<const uint8_t*>(row + x0); };
    for (int k = -r; k <= r; ++k) addRow(bytes(src + size_t(std::clamp(k, 0, h - 1)) * w), nullptr, nullptr);
    for (int y = 0; y < h; ++y)
        addRow(bytes(src + size_t(std::min(y + r + 1, h - 1)) * w),
               bytes(src + size_t(std::max(y - r, 0)) * w),
               reinterpret_cast<uint8_t*>(dst + size_t(y) * w + x0));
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

    int threads = BandPool::Get().threads();
    if (in.maxThreads > 0) threads = std::min(threads, in.maxThreads);
    // Small regions are not worth the hand-over.
    const int parts = n < 64 * 1024 ? 1 : threads * 2;
    const int rowParts = std::min(parts, h), colParts = std::min(parts, std::max(1, w / 16));
    auto rowsOf = [&](int band, auto&& fn) {
        for (int y = h * band / rowParts, end = h * (band + 1) / rowParts; y < end; ++y) fn(y);
    };

    // The cache key is the source itself: compared row by row, copied where it differs.
    const bool keyed = m_HaveCache && m_CachedRadius == r && m_CachedPasses == in.passes &&
                       m_CachedRegion.x0 == region.x0 && m_CachedRegion.y0 == region.y0 &&
                       m_CachedRegion.x1 == region.x1 && m_CachedRegion.y1 == region.y1 &&
                       m_Source.size() == n;
    m_Source.resize(n);
    m_RowChanged.assign(size_t(rowParts), 0);
    BandPool::Get().Run(rowParts, [&](int band) {
        rowsOf(band, [&](int y) {
            const Color32* row = target.row(region.y0 + y) + region.x0;
            Color32* kept = &m_Source[size_t(y) * w];
            if (keyed && !m_RowChanged[size_t(band)] && std::memcmp(kept, row, rowBytes) == 0) return;
            m_RowChanged[size_t(band)] = 1;
            std::memcpy(static_cast<void*>(kept), row, rowBytes);
        });
    });
    const bool same = keyed && std::find(m_RowChanged.begin(), m_RowChanged.end(), 1) == m_RowChanged.end();

    if (!same) {
        m_A.resize(n);
        m_B.resize(n);
        Plane src{m_Source.data(), size_t(w)};
        for (int p = 0; p < in.passes; ++p) {
            BandPool::Get().Run(rowParts, [&](int band) {
                PassAcross(src, m_A.data(), w, r, mul, h * band / rowParts, h * (band + 1) / rowParts);
            });
            BandPool::Get().Run(colParts, [&](int strip) {
                thread_local std::vector<uint16_t> sums;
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
    BandPool::Get().Run(rowParts, [&](int band) {
        rowsOf(band, [&](int y) {
            Color32* row = target.row(region.y0 + y) + region.x0;
            const Color32* blurred = &m_B[size_t(y) * w];
            if (in.maskTest == MaskTest::None) {
                std::memcpy(static_cast<void*>(row), blurred, rowBytes);
                return;
            }
            const uint8_t* levels = &target.maskLevels()[size_t(region.y0 + y) * tw + region.x0];
            for (int x = 0; x < w; ++x)
                if (MaskPasses(in.maskTest, levels[x], in.maskRef)) row[x] = blurred[x];
        });
    });
}

}  // namespace Engine
