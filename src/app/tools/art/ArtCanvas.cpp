/*
 * Rasterises shapes, shadows and glyphs into a float canvas and turns the result into 8-bit pixels
 * or a PNG. Shape helpers such as Ellipse and Line pair a signed distance function with a Paint
 * and hand both to ArtCanvas::Shape, which turns distance into coverage and composites through
 * Blend. The FillRoundRect family and Shadow measure with RoundRectDist and composite through
 * Over. Glyphs come either from an EmojiSource, copied into a canvas of their own, or from SDL_ttf
 * surfaces that GlyphBrush resamples straight onto the target. Coordinates are in pixels with y
 * down, and sampling is at pixel centres, hence the recurring 0.5.
 */
#include "app/tools/art/ArtCanvas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/tools/art/ArtImage.h"
#include "app/tools/art/EmojiSource.h"
#include "engine/render/ImageCodec.h"

namespace DrelkGame::Art {

PaintColor Hex(uint32_t rgb, float a) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}
PaintColor Mix(PaintColor x, PaintColor y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Source-over for straight alpha. The colour sum is divided by the resulting alpha, so
// half-covered red on an empty pixel stays full red at alpha 0.5 instead of darkening. Over an
// opaque pixel the same call gives an even mix at alpha 1.
void ArtCanvas::Blend(int x, int y, PaintColor c, float cover) {
    if (x < 0 || y < 0 || x >= w || y >= h || cover <= 0) return;
    PaintColor& d = px[static_cast<size_t>(y) * w + x];
    float a = std::clamp(c.a * cover, 0.0f, 1.0f);
    float outA = a + d.a * (1 - a);
    // Both layers are fully transparent here; going on would divide by zero.
    if (outA <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

// Unlike Blend this does not clamp the alpha, so callers must keep c.a at 1 or below; a larger
// value would make the destination's weight negative.
void ArtCanvas::Over(int x, int y, PaintColor c) {
    if (x < 0 || y < 0 || x >= w || y >= h || c.a <= 0) return;
    PaintColor& d = at(x, y);
    const float a = c.a + d.a * (1 - c.a);
    if (a <= 0) return;
    d.r = (c.r * c.a + d.r * d.a * (1 - c.a)) / a;
    d.g = (c.g * c.a + d.g * d.a * (1 - c.a)) / a;
    d.b = (c.b * c.a + d.b * d.a * (1 - c.a)) / a;
    d.a = a;
}

void ArtCanvas::Shape(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
                      const Paint& paint) {
    // The box grows by two pixels a side to leave room for the soft edge, and is cut to the canvas
    // so the sdf is not evaluated for pixels Blend would drop.
    int ix0 = std::max(0, int(std::floor(x0)) - 2), iy0 = std::max(0, int(std::floor(y0)) - 2);
    int ix1 = std::min(w - 1, int(std::ceil(x1)) + 2), iy1 = std::min(h - 1, int(std::ceil(y1)) + 2);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float d = sdf(fx, fy);
            // The edge is a one-pixel ramp centred on the outline: d = -0.5 gives full cover, 0
            // gives half, 0.5 gives none. This relies on the sdf being in pixels, at least near
            // the outline.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, paint(fx, fy), cover);
        }
}

void ArtCanvas::Fill(const Paint& paint) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Blend(x, y, paint(x + 0.5f, y + 0.5f), 1);
}

void ArtCanvas::Paste(const ArtCanvas& src, int ox, int oy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            const PaintColor& s = src.px[static_cast<size_t>(y) * src.w + x];
            // The source alpha travels as cover with the colour's own alpha set to 1, so it is
            // counted once.
            if (s.a > 0) Blend(ox + x, oy + y, {s.r, s.g, s.b, 1}, s.a);
        }
}

void ArtCanvas::Draw(const ArtCanvas& src, int ox, int oy, float alpha) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) {
            PaintColor c = src.at(x, y);
            c.a *= alpha;
            Over(ox + x, oy + y, c);
        }
}

std::vector<Engine::Color32> ArtCanvas::Pixels() const {
    std::vector<Engine::Color32> out(px.size());
    for (size_t i = 0; i < px.size(); ++i) {
        // Clamping comes before the cast because converting an out-of-range float to uint8_t is
        // undefined. Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128.
        auto q = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        out[i] = {q(px[i].r), q(px[i].g), q(px[i].b), q(px[i].a)};
    }
    return out;
}

void ArtCanvas::Save(const std::filesystem::path& path) const {
    // The temporary vector from Pixels lives until the end of this full expression, so the pointer
    // stays valid during the encoding.
    auto bytes = Engine::ImageCodec::EncodePng(Pixels().data(), w, h, true);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Paint Solid(PaintColor c) {
    return [c](float, float) { return c; };
}
Paint VGrad(PaintColor top, PaintColor bottom, float y0, float y1) {
    return [=](float, float y) { return Mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

// Scaled by the smaller radius, so it is a true distance only for a circle. With radii 10 and 5, a
// point 2 pixels beyond the long end reads 1, which makes the edge softer there.
float SdEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    float k = std::sqrt(dx * dx + dy * dy);
    return (k - 1) * std::min(rx, ry);
}
float SdRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r) {
    // The half extents are those of the rectangle shrunk by r; subtracting r at the end grows it
    // back with round corners. For a 10 by 10 box with r = 2, the sharp corner gives qx = qy = 2
    // and a distance of about 0.83, so it is left out.
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - r, hy = (y1 - y0) / 2 - r;
    float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}
float SdSegment(float x, float y, float ax, float ay, float bx, float by, float r) {
    float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
    // Clamping the projection to the segment makes points past an end measure to that end, which
    // gives the line round caps.
    float t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    float dx = px - vx * t, dy = py - vy * t;
    return std::sqrt(dx * dx + dy * dy) - r;
}
float SdPolygon(float x, float y, const std::vector<std::pair<float, float>>& p) {
    float d = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is included without repeating
    // the first point. An empty list skips the loop and returns 1e9, far outside.
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        auto [xi, yi] = p[i];
        auto [xj, yj] = p[j];
        float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
        float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        float dx = wx - ex * t, dy = wy - ey * t;
        d = std::min(d, std::sqrt(dx * dx + dy * dy));
        // Parity of crossings decides the inside, so doubly enclosed areas of a self-crossing
        // outline count as outside. Comparing with a strict > on both ends counts a shared vertex
        // once and rejects horizontal edges before the division by yj - yi.
        if (((yi > y) != (yj > y)) && (x < (xj - xi) * (y - yi) / (yj - yi) + xi)) inside = !inside;
    }
    return inside ? -d : d;
}

void Ellipse(ArtCanvas& c, float cx, float cy, float rx, float ry, Paint paint) {
    c.Shape(
        cx - rx, cy - ry, cx + rx, cy + ry, [=](float x, float y) { return SdEllipse(x, y, cx, cy, rx, ry); },
        paint);
}
void RoundRect(ArtCanvas& c, float x0, float y0, float x1, float y1, float r, Paint paint) {
    c.Shape(
        x0, y0, x1, y1, [=](float x, float y) { return SdRoundRect(x, y, x0, y0, x1, y1, r); }, paint);
}
void Line(ArtCanvas& c, float ax, float ay, float bx, float by, float r, PaintColor col) {
    c.Shape(
        std::min(ax, bx) - r, std::min(ay, by) - r, std::max(ax, bx) + r, std::max(ay, by) + r,
        [=](float x, float y) { return SdSegment(x, y, ax, ay, bx, by, r); }, Solid(col));
}
void Polygon(ArtCanvas& c, std::vector<std::pair<float, float>> p, Paint paint) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto [x, y] : p) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    c.Shape(
        x0, y0, x1, y1, [p](float x, float y) { return SdPolygon(x, y, p); }, paint);
}
void Arc(ArtCanvas& c, float cx, float cy, float r, float a0, float a1, float width, PaintColor col) {
    const int steps = 24;
    for (int i = 0; i < steps; ++i) {
        // One piece's t1 and the next one's t0 come from the same expression, so the chords meet,
        // and their round caps fill the joints.
        float t0 = a0 + (a1 - a0) * i / steps, t1 = a0 + (a1 - a0) * (i + 1) / steps;
        Line(c, cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1), cy + r * std::sin(t1),
             width / 2, col);
    }
}

float RoundRectDist(float px, float py, float x, float y, float w, float h, float r) {
    const float cx = x + w / 2, cy = y + h / 2;
    const float qx = std::fabs(px - cx) - (w / 2 - r), qy = std::fabs(py - cy) - (h / 2 - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

void FillRoundRect(ArtCanvas& c, float x, float y, float w, float h, float r,
                   const std::function<PaintColor(float u, float v)>& shade, float feather) {
    // The scan reaches about two pixels past the rectangle. That suits a feather of up to 4, whose
    // ramp ends at d = 2.
    for (int py = std::max(0, int(y) - 2); py < std::min(c.h, int(y + h) + 3); ++py)
        for (int px = std::max(0, int(x) - 2); px < std::min(c.w, int(x + w) + 3); ++px) {
            const float d = RoundRectDist(px + 0.5f, py + 0.5f, x, y, w, h, r);
            const float cover = std::clamp(0.5f - d / feather, 0.0f, 1.0f);
            if (cover <= 0) continue;
            // Edge pixels can have centres just outside the rectangle, so shade must accept values
            // slightly beyond 0 to 1. With x = 10.7 and w = 20, pixel 10 gets u = -0.01.
            PaintColor col = shade((px + 0.5f - x) / w, (py + 0.5f - y) / h);
            col.a *= cover;
            c.Over(px, py, col);
        }
}

void FillCircle(ArtCanvas& c, float cx, float cy, float rad,
                const std::function<PaintColor(float u, float v)>& shade) {
    // With the radius at half the side, the inner box shrinks to a point and the distance is that
    // of a true circle.
    FillRoundRect(c, cx - rad, cy - rad, rad * 2, rad * 2, rad, shade);
}

void Shadow(ArtCanvas& c, float x, float y, float w, float h, float r, float blur, float alpha) {
    for (int py = 0; py < c.h; ++py)
        for (int px = 0; px < c.w; ++px) {
            const float d = RoundRectDist(px + 0.5f, py + 0.5f, x, y, w, h, r);
            // The fade runs from d = -0.3 blur to 0.7 blur. With blur 10 it is full 3 pixels
            // inside and gone 7 pixels outside; on the outline t is 0.7, and squaring it leaves
            // 0.49 of alpha.
            const float t = std::clamp(1.0f - (d + blur * 0.3f) / blur, 0.0f, 1.0f);
            if (t > 0) c.Over(px, py, PaintColor{0.12f, 0.08f, 0.2f, alpha * t * t});
        }
}

ArtCanvas EmojiCanvas(EmojiSource& emoji, const std::string& utf8, int size) {
    ArtCanvas out(size, size);
    std::string error;
    ArtImage glyph = emoji.Render(utf8, &error);
    if (glyph.empty()) {
        std::fprintf(stderr, "drelk-art: cannot draw %s: %s\n", utf8.c_str(), error.c_str());
        return out;
    }
    // The longer side is fitted to size and the aspect kept: a 100 by 50 glyph at size 50 becomes
    // 50 by 25, placed 12 rows down. The floor of 1 below keeps a very thin glyph from vanishing.
    const float k = float(size) / std::max(glyph.width(), glyph.height());
    const int w = std::max(1, int(glyph.width() * k)), h = std::max(1, int(glyph.height() * k));
    const ArtImage scaled = glyph.Resized(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto& p = scaled.at(x, y);
            if (p.a <= 0) continue;
            // Dividing by alpha turns the premultiplied ArtImage colour into the canvas's straight
            // one: 0.3 at alpha 0.6 becomes 0.5. The resampling can overshoot, hence the cap on
            // alpha.
            out.at((size - w) / 2 + x, (size - h) / 2 + y) = {p.r / p.a, p.g / p.a, p.b / p.a,
                                                              std::min(1.0f, p.a)};
        }
    return out;
}

// A font that fails to open stays null, and Blit then draws nothing with it.
GlyphBrush::GlyphBrush() {
    TTF_Init();
    m_Font = TTF_OpenFont(EmojiSource::DefaultFont, 109);
    m_Text = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 64);
    if (!m_Font) std::fprintf(stderr, "drelk-art: no emoji font: %s\n", TTF_GetError());
}

GlyphBrush::~GlyphBrush() {
    // Fonts must be closed while SDL_ttf is still initialised, so TTF_Quit comes last.
    if (m_Font) TTF_CloseFont(m_Font);
    if (m_Text) TTF_CloseFont(m_Text);
    TTF_Quit();
}

void GlyphBrush::Draw(ArtCanvas& c, const char* utf8, float cx, float cy, float size, float alpha) {
    Blit(c, m_Font, utf8, cx, cy, size, alpha, nullptr);
}

void GlyphBrush::Text(ArtCanvas& c, const char* utf8, float cx, float cy, float size, PaintColor col) {
    // The tint's alpha goes in as the overall alpha because Blit resets the colour's own alpha to
    // 1.
    Blit(c, m_Text, utf8, cx, cy, size, col.a, &col);
}

void GlyphBrush::Blit(ArtCanvas& c, TTF_Font* font, const char* utf8, float cx, float cy, float size,
                      float alpha, const PaintColor* tint) {
    if (!font) return;
    // White leaves plain text with its shape in the alpha channel, ready for any tint.
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, utf8, white);
    if (!s) return;
    // RGBA32 fixes the byte order in memory as r, g, b, a on any platform, which the channel index
    // in sample depends on. The result is a new surface, so the first can be freed at once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return;
    // Size sets the height of the whole rendered surface, not of the visible ink, and centring
    // uses that same box. A 100 by 50 surface at size 25 is drawn 50 by 25.
    float scale = size / rgba->h;
    float dw = rgba->w * scale, dh = rgba->h * scale;
    auto* p = static_cast<uint8_t*>(rgba->pixels);
    auto sample = [&](float u, float v, int ch) {
        // Texel centres lie at half positions, so 0.5 comes off before interpolating; the clamp
        // repeats the border texels instead of reading outside the surface.
        float x = std::clamp(u * rgba->w - 0.5f, 0.0f, float(rgba->w - 1));
        float y = std::clamp(v * rgba->h - 0.5f, 0.0f, float(rgba->h - 1));
        int x0 = int(x), y0 = int(y), x1 = std::min(x0 + 1, rgba->w - 1), y1 = std::min(y0 + 1, rgba->h - 1);
        float fx = x - x0, fy = y - y0;
        // Rows are stepped by pitch, in bytes, since a surface row may be padded beyond four bytes
        // a pixel.
        auto at = [&](int xx, int yy) { return p[yy * rgba->pitch + xx * 4 + ch] / 255.0f; };
        return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) +
               (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
    };
    for (int y = int(cy - dh / 2); y < int(cy + dh / 2); ++y)
        for (int x = int(cx - dw / 2); x < int(cx + dw / 2); ++x) {
            float u = (x + 0.5f - (cx - dw / 2)) / dw, v = (y + 0.5f - (cy - dh / 2)) / dh;
            float a = sample(u, v, 3);
            if (a <= 0.01f) continue;
            PaintColor col = tint ? *tint : PaintColor{sample(u, v, 0), sample(u, v, 1), sample(u, v, 2), 1};
            col.a = 1;
            c.Blend(x, y, col, a * alpha);
        }
    SDL_FreeSurface(rgba);
}

}  // namespace DrelkGame::Art
