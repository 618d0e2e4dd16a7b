/*
 * Reads and writes the circle's radius after the base collider's fields, and builds its world
 * shape from the transform.
 */
#include "engine/world/CircleCollider2D.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace Engine {

void CircleCollider2D::Reflect(FieldVisitor& v) {
    Collider2D::Reflect(v);
    v.Field("radius", m_Radius);
}

Shape2D CircleCollider2D::WorldShape() const {
    Transform* t = transform();
    if (!t) return Shape2D::Circle(offset(), m_Radius);
    Vector3 s = t->lossyScale();
    // Absolute values keep a mirrored object's radius positive: scale (-3, 2) with radius 0.5
    // gives 1.5.
    float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    return Shape2D::Circle(t->TransformPoint(Vector3(offset())), m_Radius * scale);
}

}  // namespace Engine
