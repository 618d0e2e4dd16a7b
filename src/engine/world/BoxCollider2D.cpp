/*
 * Gives the physics shape of a rectangle by taking its four local corners into world space.
 */
#include "engine/world/BoxCollider2D.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Transform.h"

namespace Engine {

void BoxCollider2D::Reflect(FieldVisitor& v) {
    Collider2D::Reflect(v);
    v.Field("size", m_Size);
}

Shape2D BoxCollider2D::WorldShape() const {
    Vector2 o = offset(), h = m_Size * 0.5f;
    // Corners run around the edge, so neighbours join into a polygon: size (2, 1) without offset
    // starts at (-1, -0.5), then (1, -0.5).
    Vector3 local[4] = {{o.x - h.x, o.y - h.y, 0},
                        {o.x + h.x, o.y - h.y, 0},
                        {o.x + h.x, o.y + h.y, 0},
                        {o.x - h.x, o.y + h.y, 0}};
    Vector2 pts[4];
    Transform* t = transform();
    Matrix4x4 m = t ? t->localToWorldMatrix() : Matrix4x4::identity();
    for (int i = 0; i < 4; ++i) pts[i] = m.MultiplyPoint(local[i]);
    return Shape2D::Polygon(pts, 4);
}

}  // namespace Engine
