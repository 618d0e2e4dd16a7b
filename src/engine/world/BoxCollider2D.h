#pragma once
// A rectangle of `size` around `offset` in the object's local space.
#include "engine/world/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
  public:
    void Reflect(FieldVisitor& v) override;
    Vector2 size() const { return m_Size; }
    void SetSize(Vector2 s) { m_Size = s; }
    Shape2D WorldShape() const override;

  private:
    Vector2 m_Size{1, 1};
};

}  // namespace Engine
