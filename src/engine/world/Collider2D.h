#pragma once
// Base of the 2D colliders. A collider follows its transform (position, rotation and scale) and
// takes part in point queries, ray casts and trigger contacts while enabled on an active object.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/world/Bounds.h"
#include "engine/world/Shape2D.h"

namespace Engine {

class Collider2D : public Component {
  public:
    ~Collider2D() override;
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    bool isTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool on) { m_IsTrigger = on; }
    Vector2 offset() const { return m_Offset; }
    void SetOffset(Vector2 o) { m_Offset = o; }

    // The collider's outline in world space.
    virtual Shape2D WorldShape() const = 0;
    Bounds bounds() const;
    bool OverlapPoint(Vector2 worldPoint) const { return WorldShape().Contains(worldPoint); }
    // Creation sequence (ties in query order go to the later collider first).
    int64_t sequence() const { return m_Sequence; }

  protected:
    Collider2D();

  private:
    bool m_IsTrigger = false;
    Vector2 m_Offset;
    int64_t m_Sequence = 0;
};

}  // namespace Engine
