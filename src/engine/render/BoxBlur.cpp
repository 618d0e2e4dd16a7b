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

#if defined(__SSE2__)
// Two rows side by side: pixel x of each as one 8-byte pair at [r + x], with r + 1 copies of the
// end pixels beyond each end, so a window never needs its index clamped.
void PadPairs(uint64_t* pairs, int w, int r) {
    for (int k = 0; k < r; ++k) pairs[k] = pairs[r];
    for (int k = r + w; k <= w + 2 * r; ++k) pairs[k] = pairs[r + w - 1];
}

// One pass across a pair of rows, one row in each half of the lanes: padded pairs in, into padded
// pairs (`to`) or, on the last pass, into the two rows.
void BlurPairs(const uint64_t* in, int w, int r, uint32_t mul, uint64_t* to, Color32* out0, Color32* out1) {
    const __m128i m = _mm_set1_epi16(int16_t(mul)), zero = _mm_setzero_si128();
    auto lanes = [&](int k) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + k)), zero);
    };
    __m128i s = _mm_setzero_si128();
    for (int k = 0; k <= 2 * r; ++k) s = _mm_add_epi16(s, lanes(k));
    for (int x = 0; x < w; ++x) {
        const __m128i v = ScaleLanes(s, m);
        const __m128i packed = _mm_packus_epi16(v, v);
        if (to) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(to + r + x), packed);
        } else {
            const int32_t a = _mm_cvtsi128_si32(packed), b = _mm_cvtsi128_si32(_mm_srli_si128(packed, 4));
            std::memcpy(static_cast<void*>(&out0[x]), &a, 4);
            std::memcpy(static_cast<void*>(&out1[x]), &b, 4);
        }
        s = _mm_sub_epi16(_mm_add_epi16(s, lanes(x + 2 * r + 1)), lanes(x));
    }
}
#else
// One row blurred across from `in` into `out` (w pixels each); the edges repeat.
void BlurRow(const Color32* in, Color32* out, int w, int r, uint32_t mul) {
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
}
#endif

// Rows y0..y1 of `src` blurred across `passes` times into `dst` (w x h, tightly packed), two rows
// at a time (a last odd row with itself). A row's passes follow one another in buffers that stay
// in the cache, so the frame is read and written once whatever the passes.
void PassesAcross(Plane src, Color32* dst, int w, int r, uint32_t mul, int passes, int y0, int y1,
                  std::vector<uint64_t>& pairs, std::vector<Color32>& spare) {
#if defined(__SSE2__)
    const size_t padded = size_t(w + 2 * r + 1);
    pairs.resize(padded * 2);
    spare.resize(size_t(w));
    for (int y = y0; y < y1; y += 2) {
        const bool both = y + 1 < y1;
        const Color32 *in0 = src.row(y), *in1 = both ? src.row(y + 1) : in0;
        uint64_t* from = pairs.data();
        for (int x = 0; x < w; ++x) {
            uint32_t a, b;
            std::memcpy(&a, &in0[x], 4);
            std::memcpy(&b, &in1[x], 4);
            from[size_t(r + x)] = uint64_t(a) | uint64_t(b) << 32;
        }
        PadPairs(from, w, r);
        for (int p = 0; p < passes; ++p) {
            uint64_t* to = from == pairs.data() ? pairs.data() + padded : pairs.data();
            const bool last = p == passes - 1;
            BlurPairs(from, w, r, mul, last ? nullptr : to, dst + size_t(y) * w,
                      both ? dst + size_t(y + 1) * w : spare.data());
            if (last) break;
            PadPairs(to, w, r);
            from = to;
        }
    }
#else
    (void)pairs;
    spare.resize(size_t(w) * 2);
    for (int y = y0; y < y1; ++y) {
        const Color32* in = src.row(y);
        for (int p = 0; p < passes; ++p) {
            Color32* out = p == passes - 1 ? dst + size_t(y) * w : &spare[size_t(p % 2) * w];
            BlurRow(in, out, w, r, mul);
            in = out;
        }
    }
#endif
}

// `n` columns of `src` (rows `srcStride` apart) blurred down into `dst` (rows `dstStride` apart),
// a row at a time so reads stay in cache lines.
void PassDown(const Color32* src, size_t srcStride, Color32* dst, size_t dstStride, int n, int h, int r,
              uint32_t mul, std::vector<uint16_t>& sums) {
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
    auto bytes = [&](int y) { return reinterpret_cast<const uint8_t*>(src + size_t(y) * srcStride); };
    for (int k = -r; k <= r; ++k) addRow(bytes(std::clamp(k, 0, h - 1)), nullptr, nullptr);
    for (int y = 0; y < h; ++y)
        addRow(bytes(std::min(y + r + 1, h - 1)), bytes(std::max(y - r, 0)),
               reinterpret_cast<uint8_t*>(dst + size_t(y) * dstStride));
}

// Columns x0..x1 of `src` (w x h) blurred down `passes` times into `dst`; the passes between go
// through two buffers of the strip's own width, small enough to stay in the cache.
void PassesDown(const Color32* src, Color32* dst, int w, int h, int r, uint32_t mul, int passes, int x0,
                int x1, std::vector<uint16_t>& sums, std::vector<Color32>& strips) {
    const int n = x1 - x0;
    if (passes > 1) strips.resize(size_t(n) * h * 2);
    const Color32* in = src + x0;
    size_t inStride = size_t(w);
    for (int p = 0; p < passes; ++p) {
        const bool last = p == passes - 1;
        Color32* out = last ? dst + x0 : &strips[size_t(p % 2) * n * h];
        const size_t outStride = last ? size_t(w) : size_t(n);
        PassDown(in, inStride, out, outStride, n, h, r, mul, sums);
        in = out;
        inStride = outStride;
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
        // Box passes across and down commute (but for rounding): all the passes across, then all
        // the passes down, each direction in one sweep over the frame.
        const Plane src{m_Source.data(), size_t(w)};
        BandPool::Get().Run(rowParts, [&](int band) {
            thread_local std::vector<uint64_t> pairs;
            thread_local std::vector<Color32> spare;
            PassesAcross(src, m_A.data(), w, r, mul, in.passes, h * band / rowParts,
                         h * (band + 1) / rowParts, pairs, spare);
        });
        BandPool::Get().Run(colParts, [&](int strip) {
            thread_local std::vector<uint16_t> sums;
            thread_local std::vector<Color32> strips;
            PassesDown(m_A.data(), m_B.data(), w, h, r, mul, in.passes, w * strip / colParts,
                       w * (strip + 1) / colParts, sums, strips);
        });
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
