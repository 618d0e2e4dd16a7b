#pragma once
// The pixels the renderer composes a frame into: RGBA8 colour, rows bottom to top like textures
// (so row y is screen y, origin lower-left), and one mask level per pixel for stencil masks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

class OffscreenTarget {
  public:
    OffscreenTarget() = default;
    OffscreenTarget(int width, int height) { Resize(width, height); }

    // Reallocates (contents cleared to transparent black) when the size changes.
    void Resize(int width, int height);
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    void Clear(Color32 c);

    // Transparent black outside the target.
    Color32 GetPixel(int x, int y) const;
    Color32* row(int y) { return m_Pixels.data() + size_t(y) * m_Width; }
    const std::vector<Color32>& pixels() const { return m_Pixels; }
    std::vector<Color32>& pixels() { return m_Pixels; }
    std::vector<uint8_t>& maskLevels() { return m_Mask; }
    const std::vector<uint8_t>& maskLevels() const { return m_Mask; }

    // Copies the pixels into `tex` (resized to match) and bumps its version.
    void CopyTo(Texture2D& tex) const;
    std::shared_ptr<Texture2D> ToTexture() const;
    std::vector<uint8_t> EncodeToPNG() const;
    // Writes a PNG through a temporary file and a rename; false (and a log line) on failure.
    bool SavePng(const std::string& path) const;

  private:
    int m_Width = 0, m_Height = 0;
    std::vector<Color32> m_Pixels;
    std::vector<uint8_t> m_Mask;
};

// Writes `bytes` to `path` through a temporary name and a rename; creates the folder.
bool WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* error = nullptr);

}  // namespace Engine
