#pragma once
// A circle of `radius` around `offset`; the radius scales by the larger of the object's x and y
// scales, so the shape stays a circle.
#include "engine/world/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
  public:
    void Reflect(FieldVisitor& v) override;
    float radius() const { return m_Radius; }
    void SetRadius(float r) { m_Radius = r; }
    Shape2D WorldShape() const override;

  private:
    float m_Radius = 0.5f;
};

}  // namespace Engine
