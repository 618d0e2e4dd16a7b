#pragma once
// A rectangle of a texture with a pivot, a nine-slice border and a pixels-per-unit scale.
#include <memory>
#include <string>

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace Engine {

class Sprite {
  public:
    // rect in texture pixels (origin bottom-left); pivot normalised within the rect;
    // border = (left, bottom, right, top) in pixels.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = {});
    const std::string& name() const { return m_Name; }
    void SetName(std::string n) { m_Name = std::move(n); }
    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    Rect rect() const { return m_Rect; }
    Rect textureRect() const { return m_Rect; }
    Vector2 pivot() const { return m_Pivot; }  // in pixels from the rect's lower-left, like bounds
    Vector2 pivotNormalized() const { return m_PivotNorm; }
    Vector4 border() const { return m_Border; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }
    // Size in world units.
    Vector2 boundsSize() const { return {m_Rect.width / m_PixelsPerUnit, m_Rect.height / m_PixelsPerUnit}; }
    // UVs of the rect: (uMin, vMin, uMax, vMax).
    Vector4 outerUV() const;
    // A sprite drawn as a placeholder because its image was missing.
    bool isPlaceholder() const { return m_Placeholder; }
    void SetPlaceholder(bool p) { m_Placeholder = p; }

  private:
    std::string m_Name;
    std::shared_ptr<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot, m_PivotNorm{0.5f, 0.5f};
    Vector4 m_Border;
    float m_PixelsPerUnit = 100.0f;
    bool m_Placeholder = false;
};

}  // namespace Engine
