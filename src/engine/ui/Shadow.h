#pragma once
// A copy of the graphic's mesh drawn behind it, shifted by effectDistance and painted in
// effectColor. The mesh comes out unindexed (three vertices a triangle).
#include <vector>

#include "engine/ui/BaseMeshEffect.h"

namespace Engine {

class Shadow : public BaseMeshEffect {
  public:
    void Reflect(FieldVisitor& v) override;

    Color effectColor() const { return m_EffectColor; }
    void SetEffectColor(Color c);
    Vector2 effectDistance() const { return m_EffectDistance; }
    void SetEffectDistance(Vector2 d);
    // The copies' alpha is scaled by the alpha of the vertex they copy.
    bool useGraphicAlpha() const { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool on);

    void ModifyMesh(VertexHelper& vh) override;

  protected:
    // For k in [start, end): appends an unchanged copy of verts[k], then turns verts[k] into the
    // shadow: moved by (x, y) and painted `color` (alpha scaled by the vertex's own alpha, in
    // integer arithmetic, when useGraphicAlpha is on). So the block becomes the shadow and the
    // originals follow at the end, drawn over it.
    void ApplyShadow(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x, float y) const;

    Color m_EffectColor{0, 0, 0, 0.5f};
    Vector2 m_EffectDistance{1, -1};
    bool m_UseGraphicAlpha = true;
};

}  // namespace Engine
