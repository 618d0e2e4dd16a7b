/*
 * Loads, resamples, blurs, recolours and layers float pictures, and draws soft-edged shapes into
 * them. The work is done on premultiplied colour: ParseColor and FromRgba8 multiply alpha in on
 * entry, ToRgba8 divides it out on exit, and Adjust leaves that form for a moment and restores it.
 * The rounded rectangle and the ellipse hand FillShape a signed distance, which it turns into
 * coverage for Blend, while the glow calls Blend itself. Resized takes its weights from MakeTaps
 * and, like Blur, runs one axis after the other.
 */
#include "app/tools/art/ArtImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace DrelkGame::Art {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

float Lanczos3(float x) {
    x = std::fabs(x);
    // The formula is 0/0 at zero, where its limit is 1.
    if (x < 1e-6f) return 1.0f;
    if (x >= 3.0f) return 0.0f;
    const float px = std::numbers::pi_v<float> * x;
    return 3.0f * std::sin(px) * std::sin(px / 3.0f) / (px * px);
}

// One axis of a separable resample: weights of the source samples for each target sample.
struct Taps {
    // weights[t][k] belongs to source sample first[t] + k, so each target sample stores just the
    // run of source samples it reads.
    std::vector<int> first;
    std::vector<std::vector<float>> weights;
};

Taps MakeTaps(int source, int target) {
    Taps taps;
    const float scale = static_cast<float>(target) / static_cast<float>(source);
    // Shrinking stretches the filter over more source samples: from 400 to 100 pixels, scale is
    // 0.25, widen is 4 and the support is 12 source pixels to each side. Enlarging keeps the plain
    // support of 3.
    const float widen = scale < 1.0f ? 1.0f / scale : 1.0f;
    const float support = 3.0f * widen;
    taps.first.resize(target);
    taps.weights.resize(target);
    for (int t = 0; t < target; ++t) {
        // Pixel centres sit at half positions, hence the two halves. From 4 samples to 2, target 0
        // lands at 0.5 / 0.5 - 0.5 = 0.5, midway between source samples 0 and 1.
        const float centre = (static_cast<float>(t) + 0.5f) / scale - 0.5f;
        int lo = static_cast<int>(std::floor(centre - support));
        int hi = static_cast<int>(std::ceil(centre + support));
        lo = std::max(lo, 0);
        hi = std::min(hi, source - 1);
        std::vector<float> w;
        float sum = 0;
        for (int s = lo; s <= hi; ++s) {
            const float v = Lanczos3((static_cast<float>(s) - centre) / widen);
            w.push_back(v);
            sum += v;
        }
        // The weights do not add up to exactly 1, least of all where the run is cut at the
        // picture's border. Dividing by the sum keeps a flat colour flat up to the edge.
        if (sum != 0)
            for (float& v : w) v /= sum;
        taps.first[t] = lo;
        taps.weights[t] = std::move(w);
    }
    return taps;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Premultiplied "over". Coverage scales the source's colour as well as its alpha, because the
// colour already carries that alpha.
void Blend(Rgba& dst, const Rgba& src, float coverage) {
    const float a = src.a * coverage;
    const float keep = 1.0f - a;
    dst.r = src.r * coverage + dst.r * keep;
    dst.g = src.g * coverage + dst.g * keep;
    dst.b = src.b * coverage + dst.b * keep;
    dst.a = a + dst.a * keep;
}

Rgba Mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Fills a shape given by its signed distance (negative inside) with its gradient and outline.
template <typename Distance>
void FillShape(ArtImage& image, float top, float height, const ShapeStyle& style, Distance distance) {
    for (int y = 0; y < image.height(); ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The clamp matters for the fringe: half-covered pixels just above or below the shape
        // would otherwise get a colour beyond the two ends of the gradient.
        const float t = height > 0 ? Clamp01((py - top) / height) : 0.0f;
        const Rgba fill = Mix(style.top, style.bottom, t);
        for (int x = 0; x < image.width(); ++x) {
            const float d = distance(static_cast<float>(x) + 0.5f, py);
            // Coverage falls from 1 to 0 over one pixel across the edge: a pixel centre 0.25
            // outside gets 0.25, one exactly on the edge 0.5.
            const float coverage = Clamp01(0.5f - d);
            if (coverage <= 0) continue;
            Blend(image.at(x, y), fill, coverage);
            if (style.outlineWidth > 0) {
                // The first factor fades the ring at the outer edge, the second at its inner one.
                // With a width of 2, the ring is full at d = -1, half at d = -2 and gone at d =
                // -2.5. It goes over the fill, so a translucent outline shows the fill through.
                const float ring = Clamp01(0.5f - d) * Clamp01(0.5f + d + style.outlineWidth);
                if (ring > 0) Blend(image.at(x, y), style.outline, ring);
            }
        }
    }
}

}  // namespace

bool ParseColor(const std::string& text, Rgba& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 1 and the seven-character form never reaches channel 3, so "#RRGGBB" comes
    // out opaque.
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        channel[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    // "#FF000080" has alpha 128 / 255, about 0.502, so its red is stored as 0.502 too. A text that
    // fails returns earlier and leaves `out` as it was.
    out = {channel[0] * channel[3], channel[1] * channel[3], channel[2] * channel[3], channel[3]};
    return true;
}

// Negative sizes become 0. The pixel count reads the two members, not the parameters, so they have
// to stay declared before m_Pixels. New pixels start clear.
ArtImage::ArtImage(int width, int height)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<size_t>(m_Width) * m_Height) {}

ArtImage ArtImage::FromRgba8(const uint8_t* pixels, int width, int height, int pitch) {
    ArtImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // `pitch` is the distance in bytes from one row to the next, so rows may carry padding
        // after their width * 4 bytes.
        const uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            const float a = row[x * 4 + 3] / 255.0f;
            image.at(x, y) = {row[x * 4] / 255.0f * a, row[x * 4 + 1] / 255.0f * a,
                              row[x * 4 + 2] / 255.0f * a, a};
        }
    }
    return image;
}

std::vector<uint8_t> ArtImage::ToRgba8() const {
    std::vector<uint8_t> out(m_Pixels.size() * 4);
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        const Rgba& p = m_Pixels[i];
        const float a = Clamp01(p.a);
        const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
        // A clear pixel has no colour to recover, and the divisions below would be by zero.
        if (a <= 0) {
            out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = out[i * 4 + 3] = 0;
            continue;
        }
        // Back to straight colour: a stored red of 0.25 at alpha 0.5 is 0.5, which rounds to 128.
        out[i * 4] = byte(p.r / a);
        out[i * 4 + 1] = byte(p.g / a);
        out[i * 4 + 2] = byte(p.b / a);
        out[i * 4 + 3] = byte(a);
    }
    return out;
}

ArtImage ArtImage::Resized(int width, int height) const {
    // Nothing to sample, or nowhere to put it: the answer is a clear picture of the requested
    // size, with negative sizes taken as 0.
    if (empty() || width <= 0 || height <= 0) return ArtImage(std::max(width, 0), std::max(height, 0));
    const Taps across = MakeTaps(m_Width, width);
    const Taps down = MakeTaps(m_Height, height);
    // Across first, at the old height; the second pass then reads from this picture. Its values
    // stay unclamped, as overshoot cut off here would be missing from the second pass's sums.
    ArtImage wide(width, m_Height);
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba sum;
            const auto& w = across.weights[x];
            for (size_t k = 0; k < w.size(); ++k) {
                const Rgba& p = at(across.first[x] + static_cast<int>(k), y);
                sum.r += p.r * w[k];
                sum.g += p.g * w[k];
                sum.b += p.b * w[k];
                sum.a += p.a * w[k];
            }
            wide.at(x, y) = sum;
        }
    ArtImage out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba sum;
            const auto& w = down.weights[y];
            for (size_t k = 0; k < w.size(); ++k) {
                const Rgba& p = wide.at(x, down.first[y] + static_cast<int>(k));
                sum.r += p.r * w[k];
                sum.g += p.g * w[k];
                sum.b += p.b * w[k];
                sum.a += p.a * w[k];
            }
            // Lanczos rings a little past the edges; keep the colour inside its alpha.
            sum.a = Clamp01(sum.a);
            // Alpha has to be clamped before it serves as the upper limit here: std::clamp needs
            // limits in order, and a negative alpha would put them the wrong way round.
            sum.r = std::clamp(sum.r, 0.0f, sum.a);
            sum.g = std::clamp(sum.g, 0.0f, sum.a);
            sum.b = std::clamp(sum.b, 0.0f, sum.a);
            out.at(x, y) = sum;
        }
    return out;
}

void ArtImage::OpaqueBounds(int& x, int& y, int& w, int& h, float threshold) const {
    // The limits start inside out, so the first pixel found sets all four, and maxX still at -1
    // means that none was found.
    int minX = m_Width, minY = m_Height, maxX = -1, maxY = -1;
    for (int py = 0; py < m_Height; ++py)
        for (int px = 0; px < m_Width; ++px)
            if (at(px, py).a > threshold) {
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
            }
    if (maxX < 0) {
        x = y = w = h = 0;
        return;
    }
    x = minX;
    y = minY;
    // Both limits are inclusive: columns 3 to 5 give x = 3 and w = 3.
    w = maxX - minX + 1;
    h = maxY - minY + 1;
}

// The rectangle may reach past the picture; those pixels stay clear, and the result still measures
// w by h.
ArtImage ArtImage::Cropped(int x, int y, int w, int h) const {
    ArtImage out(w, h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const int sx = x + px, sy = y + py;
            if (sx >= 0 && sy >= 0 && sx < m_Width && sy < m_Height) out.at(px, py) = at(sx, sy);
        }
    return out;
}

void ArtImage::Composite(const ArtImage& top, int x, int y, float opacity) {
    for (int py = 0; py < top.height(); ++py) {
        const int dy = y + py;
        // Rows and columns that fall outside this picture are skipped, so `top` may hang over any
        // side or start at a negative position.
        if (dy < 0 || dy >= m_Height) continue;
        for (int px = 0; px < top.width(); ++px) {
            const int dx = x + px;
            if (dx < 0 || dx >= m_Width) continue;
            const Rgba& s = top.at(px, py);
            Rgba& d = at(dx, dy);
            const float a = s.a * opacity;
            const float keep = 1.0f - a;
            d.r = s.r * opacity + d.r * keep;
            d.g = s.g * opacity + d.g * keep;
            d.b = s.b * opacity + d.b * keep;
            d.a = a + d.a * keep;
        }
    }
}

void ArtImage::Blur(float sigma) {
    if (sigma <= 0 || empty()) return;
    // Three sigmas hold nearly all of a Gaussian's weight. A sigma of 2 gives a radius of 6 and 13
    // weights.
    const int radius = static_cast<int>(std::ceil(sigma * 3.0f));
    std::vector<float> kernel(radius * 2 + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) {
        kernel[i + radius] = std::exp(-static_cast<float>(i * i) / (2.0f * sigma * sigma));
        sum += kernel[i + radius];
    }
    for (float& k : kernel) k /= sum;
    const auto pass = [&](bool horizontal) {
        ArtImage out(m_Width, m_Height);
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x) {
                Rgba acc;
                for (int i = -radius; i <= radius; ++i) {
                    const int sx = horizontal ? x + i : x;
                    const int sy = horizontal ? y : y + i;
                    // Neighbours outside count as clear and their weight is not shared out again,
                    // so a picture that is opaque up to its border fades there.
                    if (sx < 0 || sy < 0 || sx >= m_Width || sy >= m_Height) continue;
                    const Rgba& p = at(sx, sy);
                    const float k = kernel[i + radius];
                    acc.r += p.r * k;
                    acc.g += p.g * k;
                    acc.b += p.b * k;
                    acc.a += p.a * k;
                }
                out.at(x, y) = acc;
            }
        // Each pass reads m_Pixels and writes a separate picture, swapped in at the end. Writing
        // in place would feed blurred pixels into their neighbours' sums, and the second pass
        // needs the first one's result.
        m_Pixels = std::move(out.m_Pixels);
    };
    pass(true);
    pass(false);
}

ArtImage ArtImage::ShadowOf(const Rgba& color, float sigma) const {
    ArtImage shadow(m_Width, m_Height);
    for (size_t i = 0; i < m_Pixels.size(); ++i) {
        const float a = m_Pixels[i].a;
        // The source's own colour is ignored. `color` is premultiplied, so all four channels scale
        // by the pixel's alpha: 0.4 over a pixel of 0.5 gives 0.2.
        shadow.m_Pixels[i] = {color.r * a, color.g * a, color.b * a, color.a * a};
    }
    // The shadow has this picture's size, so blur that would spread past the border is lost.
    shadow.Blur(sigma);
    return shadow;
}

void ArtImage::Adjust(float hueDegrees, float saturation, float brightness, const Rgba& tint) {
    // Hue turn as a rotation about the grey axis (keeps luminance close, no branches per sextant).
    const float angle = hueDegrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    const float k = (1.0f - c) / 3.0f, q = std::sqrt(1.0f / 3.0f) * s;
    // Each row adds up to c + 3k = 1, so greys come through unchanged, and an angle of 0 gives the
    // identity.
    const float m[3][3] = {{c + k, k - q, k + q}, {k + q, c + k, k - q}, {k - q, k + q, c + k}};
    // The tint is needed as straight colour, so its alpha is divided out. A tint with no alpha
    // counts as white.
    const float tintR = tint.a > 0 ? tint.r / tint.a : 1, tintG = tint.a > 0 ? tint.g / tint.a : 1,
                tintB = tint.a > 0 ? tint.b / tint.a : 1;
    for (Rgba& p : m_Pixels) {
        if (p.a <= 0) continue;
        float r = p.r / p.a, g = p.g / p.a, b = p.b / p.a;
        float nr = m[0][0] * r + m[0][1] * g + m[0][2] * b;
        float ng = m[1][0] * r + m[1][1] * g + m[1][2] * b;
        float nb = m[2][0] * r + m[2][1] * g + m[2][2] * b;
        const float grey = 0.299f * nr + 0.587f * ng + 0.114f * nb;
        // Saturation moves the colour along the line from its grey: 0 gives the grey, 1 leaves the
        // colour, and more than 1 pushes it further out, which is why the clamp follows.
        nr = (grey + (nr - grey) * saturation) * brightness * tintR;
        ng = (grey + (ng - grey) * saturation) * brightness * tintG;
        nb = (grey + (nb - grey) * saturation) * brightness * tintB;
        // Clamped before alpha goes back in, so no channel ends up above its alpha. Alpha itself
        // is not changed.
        p.r = Clamp01(nr) * p.a;
        p.g = Clamp01(ng) * p.a;
        p.b = Clamp01(nb) * p.a;
    }
}

void DrawRoundRect(ArtImage& image, float x, float y, float w, float h, float radius,
                   const ShapeStyle& style) {
    // A radius over half the shorter side is cut down to it: 50 on a 40 x 20 box becomes 10, which
    // gives a pill.
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const float hx = w * 0.5f - radius, hy = h * 0.5f - radius;
    FillShape(image, y, h, style, [&](float px, float py) {
        // Distance to the box shrunk by the radius, then less the radius. For a 40 x 20 box at the
        // origin with radius 10, hx is 10 and hy is 0: the point (40, 10) gives 10 - 10 = 0, on
        // the edge, and the centre gives -10.
        const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    });
}

void DrawEllipse(ArtImage& image, float cx, float cy, float rx, float ry, const ShapeStyle& style) {
    if (rx <= 0 || ry <= 0) return;
    FillShape(image, cy - ry, ry * 2, style, [&](float px, float py) {
        const float nx = (px - cx) / rx, ny = (py - cy) / ry;
        // 1 on the outline whatever the radii; scaling by the smaller radius is exact for a
        // circle. With radii 20 and 10, a point 2 pixels beyond the long end measures as 1, so the
        // edge is softer there.
        const float len = std::sqrt(nx * nx + ny * ny);
        // Distance in pixels, close enough for a one-pixel soft edge.
        return (len - 1.0f) * std::min(rx, ry);
    });
}

void DrawGlow(ArtImage& image, float cx, float cy, float radius, const Rgba& color) {
    if (radius <= 0) return;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            const float t = 1.0f - std::sqrt(dx * dx + dy * dy) / radius;
            if (t <= 0) continue;
            // Squaring makes the light drop quickly near the centre and run out gently: halfway to
            // the radius the coverage is 0.25.
            Blend(image.at(x, y), color, t * t);
        }
}

}  // namespace DrelkGame::Art
