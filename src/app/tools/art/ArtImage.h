#pragma once
// The art tool's working picture: RGBA floats in 0..1 with premultiplied alpha, top row first.
// Premultiplied so that scaling and blurring never bleed the colour of transparent pixels into
// an edge, and so that "over" is one multiply-add.
#include <cstdint>
#include <string>
#include <vector>

namespace DrelkGame::Art {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
};

// "#RRGGBB" or "#RRGGBBAA" (straight alpha in the text) to a premultiplied colour; false when the
// text is not one of those.
bool ParseColor(const std::string& text, Rgba& out);

class ArtImage {
  public:
    ArtImage() = default;
    ArtImage(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    bool empty() const { return m_Width == 0 || m_Height == 0; }
    Rgba& at(int x, int y) { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }
    const Rgba& at(int x, int y) const { return m_Pixels[static_cast<size_t>(y) * m_Width + x]; }

    // From and to 8-bit straight-alpha RGBA, top row first.
    static ArtImage FromRgba8(const uint8_t* pixels, int width, int height, int pitch);
    std::vector<uint8_t> ToRgba8() const;

    // Resampled to width x height with a Lanczos-3 filter, widened when shrinking so that every
    // source pixel counts (no aliasing on the big glyphs the font gives).
    ArtImage Resized(int width, int height) const;
    // The smallest rectangle holding every pixel with alpha above `threshold` (x, y, w, h).
    void OpaqueBounds(int& x, int& y, int& w, int& h, float threshold = 1.0f / 255.0f) const;
    ArtImage Cropped(int x, int y, int w, int h) const;

    // `top` over this picture with its top-left corner at (x, y), scaled by `opacity`.
    void Composite(const ArtImage& top, int x, int y, float opacity = 1.0f);
    // A shadow of this picture: its alpha, blurred with a Gaussian of `sigma`, in `color`.
    ArtImage ShadowOf(const Rgba& color, float sigma) const;
    // Every colour run through a hue turn (degrees), a saturation factor and a brightness factor,
    // then multiplied by `tint` (straight white leaves it).
    void Adjust(float hueDegrees, float saturation, float brightness, const Rgba& tint);
    void Blur(float sigma);

  private:
    int m_Width = 0, m_Height = 0;
    std::vector<Rgba> m_Pixels;
};

// Shapes drawn with an analytic edge (one pixel of soft coverage), so they read smooth at any size.
struct ShapeStyle {
    Rgba top, bottom;        // vertical gradient; equal for a flat fill
    float outlineWidth = 0;  // drawn inside the shape's edge
    Rgba outline;
};
void DrawRoundRect(ArtImage& image, float x, float y, float w, float h, float radius,
                   const ShapeStyle& style);
void DrawEllipse(ArtImage& image, float cx, float cy, float rx, float ry, const ShapeStyle& style);
// A soft radial glow: `color` at the centre fading to nothing at `radius`.
void DrawGlow(ArtImage& image, float cx, float cy, float radius, const Rgba& color);

}  // namespace DrelkGame::Art
