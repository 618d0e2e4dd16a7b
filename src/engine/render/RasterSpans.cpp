/*
 * Draws one row span by narrowing the work in stages. PickSpanFn turns run-time flags into one
 * DrawSpan instantiation, which passes solid fills, level texture rows and, with SSE2, bilinear
 * spans to tighter routines and runs the rest through its general per-pixel loop. The span brings
 * its coordinates, colour, frame pointer and mask pointer already set to its first pixel, and
 * nothing is kept between calls. The special variants test the mask first, then write it, then
 * shade and blend the colour.
 */
#include "engine/render/RasterSpans.h"

#include "engine/render/RasterBilinear.h"

namespace Engine::Raster {
namespace {

// The common case, an unrotated image: one texture row (pair) for the whole span. Everything the
// loops need is passed by value so that stores into the frame cannot make the compiler reload it.
template <bool Tint>
void BilinearRow(Color32* dst, int n, int64_t U, int64_t dU, const Color32* r0, const Color32* r1,
                 uint32_t fy, uint32_t tint, const Sampler& smp) {
#if defined(__SSE2__)
    BilinearRowRuns<Tint ? TintKind::Shift : TintKind::None, false>(dst, n, U, dU, r0, r1, fy, tint, smp,
                                                                    PlainShade{}, MaskGate{});
#else
    for (int i = 0; i < n; ++i, U += dU) {
        // U is 16.16 with texel centres at whole numbers: the whole part picks the left texel and
        // the next eight bits weight the right one. U = 0x28000 gives x0 = 2 and fx = 128, halfway
        // between texels 2 and 3.
        int x0 = int(U >> 16);
        uint32_t fx = uint32_t(U >> 8) & 255u;
        int xa = smp.Wrap(x0, smp.w), xb = smp.Wrap(x0 + 1, smp.w);
        uint32_t c = Bilerp(Load(r0 + xa), Load(r0 + xb), Load(r1 + xa), Load(r1 + xb), fx, fy);
        if constexpr (Tint) c = Modulate(c, tint);
        BlendOver(dst + i, c);
    }
#endif
}

template <bool Tint>
void PointRow(Color32* dst, int n, int64_t U, int64_t dU, const Color32* row, int w, bool repeat,
              uint32_t tint, const Sampler& smp) {
    auto texel = [&](int64_t u) {
        // Adding half a texel undoes the shift StartSpan applied, so the result is the texel the
        // pixel centre lies in: a centre at 2.75 arrives as 2.25 and picks texel 2.
        int x = int((u + 32768) >> 16);
        return Load(row + (repeat ? smp.Wrap(x, w) : std::clamp(x, 0, w - 1)));
    };
#if defined(__SSE2__)
    constexpr TintKind K = Tint ? TintKind::Div255 : TintKind::None;
    const __m128i t = TintOf<K>(tint);
    // The untinted variant is chosen only for a white span colour, so this holds there as well.
    const bool opaqueTint = (tint >> 24) == 255;
    int i = 0;
    for (; i + 1 < n; i += 2, U += 2 * dU) {
        uint32_t a = texel(U), b = texel(U + dU);
        // Both alphas in one word: 0 means neither texel shows and the pair is skipped, 0xFFFF
        // means both are opaque. A mixed pair such as 0x00FF is still blended.
        uint32_t alphas = (a >> 24) | (b >> 24) << 8;
        if (alphas == 0) continue;
        __m128i c = TintLanes<K>(Widen(_mm_cvtsi64_si128(int64_t(uint64_t(a) | uint64_t(b) << 32))), t);
        PutLanes<true>(dst + i, c, opaqueTint && alphas == 0xFFFF);
    }
    // An odd count leaves one pixel, which must go through the one-pixel store so that nothing
    // past the span is touched.
    if (i < n) {
        uint32_t a = texel(U);
        if ((a >> 24) != 0)
            PutLanes<false>(dst + i, TintLanes<K>(Widen(_mm_cvtsi32_si128(int(a))), t),
                            opaqueTint && (a >> 24) == 255);
    }
#else
    for (int i = 0; i < n; ++i, U += dU) {
        uint32_t c = texel(U);
        if constexpr (Tint) c = Modulate(c, tint);
        BlendOver(dst + i, c);
    }
#endif
}

template <bool Bil, bool Tint>
void DrawRowSpan(const Span& s, const Sampler& smp) {
    const uint32_t tint = Load(&s.color);
    if constexpr (Bil) {
        // V stays the same along the span, so the row pair and its fraction are worked out once.
        // That is right only when dV is 0, which DrawSpan checks before coming here.
        int y0 = int(s.V >> 16);
        const Color32* r0 = smp.px + size_t(smp.Wrap(y0, smp.h)) * smp.w;
        const Color32* r1 = smp.px + size_t(smp.Wrap(y0 + 1, smp.h)) * smp.w;
        BilinearRow<Tint>(s.dst, s.n, s.U, s.dU, r0, r1, uint32_t(s.V >> 8) & 255u, tint, smp);
    } else {
        const Color32* row = smp.px + size_t(smp.Wrap(int((s.V + 32768) >> 16), smp.h)) * smp.w;
        PointRow<Tint>(s.dst, s.n, s.U, s.dU, row, smp.w, smp.repeat, tint, smp);
    }
}

// A row of an unrotated image under masks, desaturation or a silhouette: the general loop's
// per-pixel steps, with the texture row looked up once. Pixels the mask test refuses are not
// sampled, and where only alpha counts (silhouettes, mask-only draws) only alpha is sampled.
template <bool Bil>
void SpecialRowSpan(const Span& s, const Sampler& smp, const RasterState& st) {
    const int w = smp.w;
    const Color32 *r0, *r1;
    uint32_t fy = 0;
    if constexpr (Bil) {
        int y0 = int(s.V >> 16);
        r0 = smp.px + size_t(smp.Wrap(y0, smp.h)) * w;
        r1 = smp.px + size_t(smp.Wrap(y0 + 1, smp.h)) * w;
        fy = uint32_t(s.V >> 8) & 255u;
    } else {
        r0 = r1 = smp.px + size_t(smp.Wrap(int((s.V + 32768) >> 16), smp.h)) * w;
    }
#if defined(__SSE2__)
    // Masked and silhouette rows (outlines are rings of them) two pixels a step.
    if constexpr (Bil) {
        const MaskGate gate{s.mask, st.maskTest, st.maskRef};
        const uint32_t tint = Load(&s.color);
        // A true result means the span is finished. On false the loop below starts again from the
        // first pixel, so nothing may have been drawn by then.
        if (WithShading(s, &st, [&](auto kind, const auto& shade, auto masked) {
                BilinearRowRuns<decltype(kind)::value, decltype(masked)::value>(s.dst, s.n, s.U, s.dU, r0, r1,
                                                                                fy, tint, smp, shade, gate);
            }))
            return;
    }
#endif
    // Locals throughout: the byte stores into the mask may alias anything the compiler can see.
    const uint32_t uniform = Load(&s.color);
    const bool tinted = uniform != 0xFFFFFFFFu;
    const MaskTest test = st.maskTest;
    const uint8_t ref = st.maskRef, maskValue = st.maskValue;
    const bool writeMask = st.writeMask, writeColor = st.writeColor, silhouette = st.silhouette,
               gray = st.gray, repeat = smp.repeat;
    const bool alphaOnly = silhouette || !writeColor;
    const uint32_t scRGB = Load(&st.silhouetteColor) & 0x00FFFFFFu, scA = st.silhouetteColor.a;
    // Alpha is the fourth byte of a pixel, hence the offset of 3 here and the stride of 4 where
    // these are read.
    const uint8_t* a0 = reinterpret_cast<const uint8_t*>(r0) + 3;
    const uint8_t* a1 = reinterpret_cast<const uint8_t*>(r1) + 3;
    auto wrap = [repeat, w](int x) {
        if (repeat) {
            x %= w;
            // The remainder keeps the sign of x, so columns left of the texture need w added: x =
            // -1 with w = 8 gives -1, then 7.
            return x < 0 ? x + w : x;
        }
        return x < 0 ? 0 : (x >= w ? w - 1 : x);
    };
    Color32* const dst = s.dst;
    uint8_t* const mask = s.mask;
    const int n = s.n;
    const int64_t dU = s.dU;
    int64_t U = s.U;
    for (int i = 0; i < n; ++i, U += dU) {
        if (test != MaskTest::None) {
            uint8_t m = mask[i];
            // A refused pixel leaves both the frame and the mask as they were. With ref 1, AtLeast
            // lets level 1 through and Below lets only level 0 through.
            if (test == MaskTest::AtLeast ? m < ref : m >= ref) continue;
        }
        uint32_t t;
        if constexpr (Bil) {
            int x0 = int(U >> 16);
            uint32_t fx = uint32_t(U >> 8) & 255u;
            int xa = wrap(x0), xb = wrap(x0 + 1);
            if (alphaOnly) {
                // The two weights add up to 256, so each shift by 8 brings the sum back to 0..255:
                // alphas 255 over 0 with fy = 128 give 127. The colour bits of t stay zero, as
                // they are either replaced by the silhouette colour or not written.
                uint32_t left = (a0[4 * xa] * (256 - fy) + a1[4 * xa] * fy) >> 8;
                uint32_t right = (a0[4 * xb] * (256 - fy) + a1[4 * xb] * fy) >> 8;
                t = ((left * (256 - fx) + right * fx) >> 8) << 24;
            } else {
                t = Bilerp(Load(r0 + xa), Load(r0 + xb), Load(r1 + xa), Load(r1 + xb), fx, fy);
            }
        } else {
            t = Load(r0 + wrap(int((U + 32768) >> 16)));
        }
        uint32_t texAlpha = t >> 24;
        // Decided by the texture's own alpha, before tint, silhouette or soft mask: a pixel that
        // those fade to nothing still marks the mask, and an alpha of 1 is enough.
        if (writeMask && texAlpha > 0) mask[i] = maskValue;
        if (!writeColor || texAlpha == 0) continue;  // nothing to draw: BlendOver would skip it too
        uint32_t c = tinted ? Modulate(t, uniform) : t;
        if (silhouette) c = scRGB | Div255((c >> 24) * scA) << 24;
        if (gray) {
            // The weights 77, 150 and 29 add up to 256, so white stays 255 while pure red becomes
            // 76. Coming after the silhouette step, this turns the silhouette colour grey too.
            uint32_t l = ((c & 255) * 77 + (c >> 8 & 255) * 150 + (c >> 16 & 255) * 29) >> 8;
            c = Pack(l, l, l, c >> 24);
        }
        if (!SoftMasked(st.softMask, s.x + i, s.y, c)) continue;
        BlendOver(dst + i, c);
    }
}

void DrawSolidSpan(const Span& s) {
    uint32_t c = Load(&s.color);
    if ((c >> 24) == 255) {
        for (int i = 0; i < s.n; ++i) Store(s.dst + i, c);
    } else {
        for (int i = 0; i < s.n; ++i) BlendOver(s.dst + i, c);
    }
}

template <bool Tex, bool Bil, bool Grad, bool Special>
void DrawSpan(const Span& s, const Sampler& smp, const RasterState& st) {
    if constexpr (!Grad) {
        if constexpr (!Tex && !Special) return DrawSolidSpan(s);
        if constexpr (Tex) {
            // Only an exact zero will do: with the slightest slope the texture row could change
            // partway along the span.
            if (s.dV == 0) {
                if constexpr (Special) return SpecialRowSpan<Bil>(s, smp, st);
                bool white = s.color == Color32(255, 255, 255, 255);
                return white ? DrawRowSpan<Bil, false>(s, smp) : DrawRowSpan<Bil, true>(s, smp);
            }
        }
    }
#if defined(__SSE2__)
    if constexpr (Tex && Bil && !Grad) {
        const MaskGate gate{s.mask, st.maskTest, st.maskRef};
        if (WithShading(s, Special ? &st : nullptr, [&](auto kind, const auto& shade, auto masked) {
                BilinearSpanRun<decltype(kind)::value, decltype(masked)::value>(s, smp, shade, gate);
            }))
            return;
    }
#endif
    int64_t U = s.U, V = s.V;
    int32_t R = s.R, G = s.G, B = s.B, A = s.A;
    const uint32_t uniform = Load(&s.color);
    // A gradient colour differs from pixel to pixel, so it is multiplied in without looking for
    // white.
    const bool tinted = Grad || uniform != 0xFFFFFFFFu;
    for (int i = 0; i < s.n; ++i) {
        uint32_t c;
        if constexpr (Grad) {
            // StartSpan limits the start and step of each channel so that it stays within 0..255
            // along the span; without that, a channel could spill into its neighbour here.
            c = Pack(uint32_t(R >> 16), uint32_t(G >> 16), uint32_t(B >> 16), uint32_t(A >> 16));
            R += s.dR, G += s.dG, B += s.dB, A += s.dA;
        } else {
            c = uniform;
        }
        // Without a texture each pixel counts as opaque, so a mask write marks all those that pass
        // the test.
        uint32_t texAlpha = 255;
        if constexpr (Tex) {
            uint32_t t = Bil ? smp.Bilinear(U, V) : smp.Point(U, V);
            U += s.dU, V += s.dV;
            texAlpha = t >> 24;
            c = tinted ? Modulate(t, c) : t;
        }
        if constexpr (Special) {
            uint8_t& m = s.mask[i];
            // With no mask test both comparisons come out false and the pixel goes on. Coordinates
            // and colours have already been stepped above, so skipping a pixel here does not shift
            // the ones after it.
            if (st.maskTest == MaskTest::AtLeast ? m < st.maskRef
                                                 : (st.maskTest == MaskTest::Below && m >= st.maskRef))
                continue;
            if (st.writeMask && texAlpha > 0) m = st.maskValue;
            if (!st.writeColor) continue;
            if (st.silhouette) {
                const Color32& sc = st.silhouetteColor;
                c = Pack(sc.r, sc.g, sc.b, Div255((c >> 24) * sc.a));
            }
            if (st.gray) {
                uint32_t l = ((c & 255) * 77 + (c >> 8 & 255) * 150 + (c >> 16 & 255) * 29) >> 8;
                c = Pack(l, l, l, c >> 24);
            }
            if (!SoftMasked(st.softMask, s.x + i, s.y, c)) continue;
        }
        BlendOver(s.dst + i, c);
    }
}

template <bool Special>
SpanFn PickSpan(bool tex, bool bil, bool grad) {
    if (!tex) return grad ? DrawSpan<false, false, true, Special> : DrawSpan<false, false, false, Special>;
    if (bil) return grad ? DrawSpan<true, true, true, Special> : DrawSpan<true, true, false, Special>;
    return grad ? DrawSpan<true, false, true, Special> : DrawSpan<true, false, false, Special>;
}

}  // namespace

// The per-pixel loop built for `special` false has no steps for masks, silhouettes, grey or soft
// masks, so a state that needs any of them must come with true. Without a texture, `bil` makes no
// difference.
SpanFn PickSpanFn(bool special, bool tex, bool bil, bool grad) {
    return special ? PickSpan<true>(tex, bil, grad) : PickSpan<false>(tex, bil, grad);
}

}  // namespace Engine::Raster
