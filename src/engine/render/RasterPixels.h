#pragma once
// One pixel at a time: packed colours, the "over" blend, texture sampling and the span a row of a
// triangle is drawn as.
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/Rasterizer.h"

namespace Engine::Raster {

inline uint32_t Div255(uint32_t x) {
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

// Pixels travel packed as r | g << 8 | b << 16 | a << 24 (little-endian Color32).
inline uint32_t Load(const Color32* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline void Store(Color32* p, uint32_t v) {
    std::memcpy(static_cast<void*>(p), &v, 4);
}
inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return r | g << 8 | b << 16 | a << 24;
}

// Per-channel a + (b - a) * f / 256 for f in 0..256, two channels per multiply.
inline uint32_t Lerp32(uint32_t a, uint32_t b, uint32_t f) {
    uint32_t nf = 256 - f;
    uint32_t rb = (((a & 0x00FF00FFu) * nf + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    uint32_t ag = (((a >> 8) & 0x00FF00FFu) * nf + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// Bilinear mix of four texels (a b on one row, c d on the next) with 8-bit fractions.
inline uint32_t Bilerp(uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t fx, uint32_t fy) {
#if defined(__SSE2__)
    const __m128i z = _mm_setzero_si128();
    __m128i ab = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(uint64_t(a) | uint64_t(b) << 32)), z);
    __m128i cd = _mm_unpacklo_epi8(_mm_cvtsi64_si128(int64_t(uint64_t(c) | uint64_t(d) << 32)), z);
    __m128i v = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(ab, _mm_set1_epi16(short(256 - fy))),
                                             _mm_mullo_epi16(cd, _mm_set1_epi16(short(fy)))),
                               8);
    __m128i h =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(v, _mm_set1_epi16(short(256 - fx))),
                                     _mm_mullo_epi16(_mm_unpackhi_epi64(v, v), _mm_set1_epi16(short(fx)))),
                       8);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(h, z)));
#else
    return Lerp32(Lerp32(a, c, fy), Lerp32(b, d, fy), fx);
#endif
}

// Straight-alpha "over". Colour to within one step; alpha exact, so an opaque screen stays opaque.
inline void BlendOver(Color32* dst, uint32_t src) {
    uint32_t a = src >> 24;
    if (a == 0) return;
    if (a == 255) {
        Store(dst, src);
        return;
    }
    uint32_t d = Load(dst);
    uint32_t outA = a + Div255((d >> 24) * (255 - a));
    Store(dst, (Lerp32(d, src, a + (a >> 7)) & 0x00FFFFFFu) | outA << 24);
}

inline uint32_t Modulate(uint32_t c, uint32_t t) {
    return Pack(Div255((c & 255) * (t & 255)), Div255((c >> 8 & 255) * (t >> 8 & 255)),
                Div255((c >> 16 & 255) * (t >> 16 & 255)), Div255((c >> 24) * (t >> 24)));
}

struct Sampler {
    const Color32* px = nullptr;
    int w = 1, h = 1;
    bool repeat = false;

    inline int Wrap(int i, int n) const {
        if (repeat) {
            i %= n;
            return i < 0 ? i + n : i;
        }
        return i < 0 ? 0 : (i >= n ? n - 1 : i);
    }
    // U, V: texel coordinates in 16.16, already shifted by half a texel (texel centres at .0).
    inline uint32_t Point(int64_t U, int64_t V) const {
        int x = Wrap(int((U + 32768) >> 16), w), y = Wrap(int((V + 32768) >> 16), h);
        return Load(px + size_t(y) * w + x);
    }
    inline uint32_t Bilinear(int64_t U, int64_t V) const {
        int x0 = int(U >> 16), y0 = int(V >> 16);
        uint32_t fx = uint32_t(U >> 8) & 255u, fy = uint32_t(V >> 8) & 255u;
        int xa = Wrap(x0, w), xb = Wrap(x0 + 1, w);
        const Color32* r0 = px + size_t(Wrap(y0, h)) * w;
        const Color32* r1 = px + size_t(Wrap(y0 + 1, h)) * w;
        return Bilerp(Load(r0 + xa), Load(r0 + xb), Load(r1 + xa), Load(r1 + xb), fx, fy);
    }
};

struct Span {
    Color32* dst;
    uint8_t* mask;
    int n;
    int64_t U, V, dU, dV;  // texel coordinates, 16.16
    int32_t R, G, B, A;    // colour channels 0..255 in 16.16
    int32_t dR, dG, dB, dA;
    Color32 color;  // the colour when it does not vary
    int x, y;       // the first pixel
};

// Moves a span on by k pixels.
inline void Advance(Span& s, int k) {
    s.dst += k, s.mask += k, s.x += k, s.n -= k;
    s.U += s.dU * k, s.V += s.dV * k;
    s.R += s.dR * k, s.G += s.dG * k, s.B += s.dB * k, s.A += s.dA * k;
}

// The soft mask's share of a colour's alpha at pixel (x, y); false when nothing is left to draw.
inline bool SoftMasked(const SoftMaskArea* soft, int x, int y, uint32_t& c) {
    if (!soft) return true;
    const uint32_t f = soft->At(x, y);
    if (f == 0) return false;
    if (f < 255) c = (c & 0x00FFFFFFu) | Div255((c >> 24) * f) << 24;
    return true;
}

}  // namespace Engine::Raster
