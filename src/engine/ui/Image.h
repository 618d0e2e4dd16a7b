#pragma once
// A sprite drawn in the graphic's rect: stretched (Simple), nine-sliced by the sprite's border
// (Sliced), repeated (Tiled) or partly filled (Filled: a bar or a pie). Without a sprite it is a
// flat quad in its colour.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/MaskableGraphic.h"

namespace Engine {

class Image : public MaskableGraphic, public PreferredSizeElement {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    void Reflect(FieldVisitor& v) override;

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> s);
    // Shown instead of sprite while set (button sprite swaps).
    const std::shared_ptr<Sprite>& overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> s);
    const std::shared_ptr<Sprite>& activeSprite() const {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }
    // The key the sprite was named by in a template ("" when set in code).
    const std::string& spriteKey() const { return m_SpriteKey; }

    Type type() const { return m_Type; }
    void SetType(Type t);
    bool preserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool on);
    bool fillCenter() const { return m_FillCenter; }
    void SetFillCenter(bool on);
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float a);
    bool fillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool on);
    int fillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int o);
    float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float m);
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    bool hasBorder() const;
    // Hits need at least this alpha in the sprite at the point (0: the whole rect takes hits).
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float t) { m_AlphaHitThreshold = Mathf::Clamp01(t); }

    std::shared_ptr<Texture2D> mainTexture() const override;
    void SetNativeSize() override;
    bool Raycast(Vector2 screenPoint, Camera* eventCamera) const override;
    // The alpha test alone, for a point in the graphic's local space.
    bool AlphaHitAtLocalPoint(Vector2 local) const;

    // Preferred size: the sprite's size (sliced and tiled: its borders).
    float preferredWidth() const override;
    float preferredHeight() const override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    void GenerateSimple(VertexHelper& vh, bool preserveAspect) const;
    void GenerateSliced(VertexHelper& vh) const;
    void GenerateTiled(VertexHelper& vh) const;
    void GenerateFilled(VertexHelper& vh) const;
    Vector4 DrawingDimensions(bool preserveAspect) const;  // xMin, yMin, xMax, yMax
    Vector4 InnerUV() const;
    Vector4 AdjustedBorders(Rect r) const;
    void SetLayoutDirty();

    std::shared_ptr<Sprite> m_Sprite, m_OverrideSprite;
    std::string m_SpriteKey;
    Type m_Type = Type::Simple;
    bool m_PreserveAspect = false;
    bool m_FillCenter = true;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    int m_FillOrigin = 0;
    float m_PixelsPerUnitMultiplier = 1.0f;
    float m_AlphaHitThreshold = 0.0f;
};

}  // namespace Engine
