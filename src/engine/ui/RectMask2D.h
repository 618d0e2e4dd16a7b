#pragma once
// Rectangular clipping without a stencil: graphics below are cut to this object's rect (less the
// padding) with a scissor, graphics wholly outside are not drawn, and pointer input is taken only
// inside it. Nested rect masks intersect. Rotated masks clip to their screen-aligned bounds.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class RectMask2D : public MonoBehaviour, public ICanvasRaycastFilter {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Insets (left, bottom, right, top) in local units; negative values widen the area.
    Vector4 padding() const { return m_Padding; }
    void SetPadding(Vector4 p) { m_Padding = p; }
    // Kept for templates; edges are cut hard (the renderer has no soft scissor).
    Vector2 softness() const { return m_Softness; }
    void SetSoftness(Vector2 s) { m_Softness = s; }

    RectTransform* rectTransform() const;
    // The clipping rect in this object's local space.
    Rect localClipRect() const;
    // The clipping rect in screen pixels (screen-aligned bounds).
    Rect canvasRect() const;
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const override;

  private:
    Vector4 m_Padding;
    Vector2 m_Softness;
};

}  // namespace Engine
