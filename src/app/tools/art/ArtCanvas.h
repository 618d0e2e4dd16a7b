#pragma once
// The drawing steps the art tool's programs share: a straight-alpha float canvas, shapes with an
// analytic edge (signed distances, one pixel of soft coverage), gradients, soft shadows, colour
// emoji from the emoji source and font glyphs painted at any size. The recipes draw through
// ArtImage; the story and tile art draw through this canvas.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"

typedef struct _TTF_Font TTF_Font;

namespace DrelkGame::Art {

class EmojiSource;

// A straight (not premultiplied) colour.
struct PaintColor {
    float r = 0, g = 0, b = 0, a = 1;
};
PaintColor Hex(uint32_t rgb, float a = 1);
PaintColor Mix(PaintColor x, PaintColor y, float t);
using Paint = std::function<PaintColor(float x, float y)>;

class ArtCanvas {
  public:
    ArtCanvas() = default;
    ArtCanvas(int w, int h) : w(w), h(h), px(static_cast<size_t>(w) * h, PaintColor{0, 0, 0, 0}) {}
    int w = 0, h = 0;
    std::vector<PaintColor> px;  // top row first

    PaintColor& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
    const PaintColor& at(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
    // `c` over the pixel, its alpha scaled by `cover` and clamped.
    void Blend(int x, int y, PaintColor c, float cover);
    // `c` over the pixel as it is.
    void Over(int x, int y, PaintColor c);
    // Fills where sdf < 0, anti-aliased over one pixel, inside the box.
    void Shape(float x0, float y0, float x1, float y1, const std::function<float(float, float)>& sdf,
               const Paint& paint);
    void Fill(const Paint& paint);
    // `src` over this canvas at (ox, oy): Paste by its coverage, Draw with its alpha scaled.
    void Paste(const ArtCanvas& src, int ox, int oy);
    void Draw(const ArtCanvas& src, int ox, int oy, float alpha = 1.0f);
    std::vector<Engine::Color32> Pixels() const;
    void Save(const std::filesystem::path& path) const;
};

Paint Solid(PaintColor c);
Paint VGrad(PaintColor top, PaintColor bottom, float y0, float y1);

float SdEllipse(float x, float y, float cx, float cy, float rx, float ry);
float SdRoundRect(float x, float y, float x0, float y0, float x1, float y1, float r);
float SdSegment(float x, float y, float ax, float ay, float bx, float by, float r);
// A convex or concave polygon, by the winding of its edges (distance is approximate outside).
float SdPolygon(float x, float y, const std::vector<std::pair<float, float>>& p);

void Ellipse(ArtCanvas& c, float cx, float cy, float rx, float ry, Paint paint);
void RoundRect(ArtCanvas& c, float x0, float y0, float x1, float y1, float r, Paint paint);
void Line(ArtCanvas& c, float ax, float ay, float bx, float by, float r, PaintColor col);
void Polygon(ArtCanvas& c, std::vector<std::pair<float, float>> p, Paint paint);
// An arc of a circle as a thick stroke, from angle a0 to a1 (radians, y down).
void Arc(ArtCanvas& c, float cx, float cy, float r, float a0, float a1, float width, PaintColor col);

// Signed distance to a rounded rectangle given by corner and size (negative inside).
float RoundRectDist(float px, float py, float x, float y, float w, float h, float r);
// Fills a rounded rectangle; `shade` gives the colour at a point (u, v from 0 to 1 across it).
void FillRoundRect(ArtCanvas& c, float x, float y, float w, float h, float r,
                   const std::function<PaintColor(float u, float v)>& shade, float feather = 1.0f);
void FillCircle(ArtCanvas& c, float cx, float cy, float rad,
                const std::function<PaintColor(float u, float v)>& shade);
// A soft shadow: the rounded rectangle blurred by distance.
void Shadow(ArtCanvas& c, float x, float y, float w, float h, float r, float blur, float alpha);

// One glyph of the emoji source (Lanczos-scaled) centred in a square canvas of `size` pixels;
// empty pixels (and one line on stderr) when the font lacks it.
ArtCanvas EmojiCanvas(EmojiSource& emoji, const std::string& utf8, int size);

// Glyphs of a colour emoji font and a bold text font painted onto a canvas, centred on a point,
// at a line height of `size` pixels (bilinear from the fonts' one size).
class GlyphBrush {
  public:
    GlyphBrush();
    ~GlyphBrush();
    GlyphBrush(const GlyphBrush&) = delete;
    GlyphBrush& operator=(const GlyphBrush&) = delete;
    void Draw(ArtCanvas& c, const char* utf8, float cx, float cy, float size, float alpha = 1);
    void Text(ArtCanvas& c, const char* utf8, float cx, float cy, float size, PaintColor col);

  private:
    void Blit(ArtCanvas& c, TTF_Font* font, const char* utf8, float cx, float cy, float size, float alpha,
              const PaintColor* tint);
    TTF_Font* m_Font = nullptr;
    TTF_Font* m_Text = nullptr;
};

}  // namespace DrelkGame::Art
