#pragma once
// A strip drawn through a list of points: its width runs from startWidth to endWidth along the
// line, times widthMultiplier, and its colour follows a gradient over the line's length. The
// texture (a sprite) is stretched once along the whole line and across its width. Points are world
// positions, or the object's local ones when useWorldSpace is off; the strip faces the camera in
// the xy plane. Fewer than two points draw nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Gradient.h"
#include "engine/render/Sprite.h"
#include "engine/world/WorldRenderer.h"

namespace Engine {

class LineRenderer : public WorldRenderer {
  public:
    void Reflect(FieldVisitor& v) override;

    int positionCount() const { return static_cast<int>(m_Positions.size()); }
    // Keeps the points that stay; new ones start at the origin.
    void SetPositionCount(int count);
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);
    const std::vector<Vector3>& positions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }

    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1;
    const Gradient& colorGradient() const { return m_Gradient; }
    void SetColorGradient(Gradient g) { m_Gradient = std::move(g); }

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> s) {
        m_Sprite = std::move(s);
        m_SpriteRef.clear();
    }
    // As SpriteRenderer::SetSpriteRef.
    void SetSpriteRef(const std::string& ref);

    // The strip's corners in world space, two a point (left of the direction, then right).
    std::vector<Vector3> StripCorners() const;

    Bounds bounds() const override;
    void Emit(const WorldDrawContext& ctx, DrawList& out) override;

  private:
    std::vector<Vector3> WorldPoints() const;
    std::vector<Vector3> m_Positions;
    Gradient m_Gradient{{{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}}};
    std::shared_ptr<Sprite> m_Sprite;
    std::string m_SpriteRef;
};

}  // namespace Engine
