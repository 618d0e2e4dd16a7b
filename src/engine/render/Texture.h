#pragma once
// Textures are RGBA8 pixel buffers kept in memory; the renderer uploads them when it draws.
// Rows run bottom to top (row 0 is the bottom), as UV coordinates do.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/math/WrapMode.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };

class Texture2D {
  public:
    Texture2D() = default;
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 0});

    const std::string& name() const { return m_Name; }
    void SetName(std::string n) { m_Name = std::move(n); }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    FilterMode filterMode() const { return m_Filter; }
    void SetFilterMode(FilterMode f) { m_Filter = f; }
    WrapMode wrapMode() const { return m_Wrap; }
    void SetWrapMode(WrapMode w) { m_Wrap = w; }

    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    // Bilinear or point sample at a UV coordinate.
    Color GetPixelBilinear(float u, float v) const;
    const std::vector<Color32>& pixels() const { return m_Pixels; }
    std::vector<Color32>& mutablePixels() {
        ++m_Version;
        return m_Pixels;
    }
    void SetPixels(std::vector<Color32> px);
    void Resize(int width, int height);
    // Bumped on every change; the renderer re-uploads when it moves.
    uint64_t version() const { return m_Version; }
    void Apply() { ++m_Version; }
    bool readable() const { return true; }

    // Decodes PNG or JPEG bytes; false (texture untouched) when the data does not decode.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    // PNG bytes of the texture (top row first, as image files store it).
    std::vector<uint8_t> EncodeToPNG() const;

    // A shared plain white texture, and a placeholder of a colour derived from `name`.
    static std::shared_ptr<Texture2D> White();
    static std::shared_ptr<Texture2D> Placeholder(const std::string& name, int w = 64, int h = 64);
    // The flat colour a placeholder for `name` has: opaque, the same on every run.
    static Color32 PlaceholderColor(const std::string& name);

  private:
    std::string m_Name;
    int m_Width = 0, m_Height = 0;
    FilterMode m_Filter = FilterMode::Bilinear;
    WrapMode m_Wrap = WrapMode::Clamp;
    std::vector<Color32> m_Pixels;
    uint64_t m_Version = 1;
};

// A texture that cameras draw into; its pixels can be read back.
class RenderTexture : public Texture2D {
  public:
    RenderTexture(int width, int height) : Texture2D(width, height) {}
};

}  // namespace Engine
