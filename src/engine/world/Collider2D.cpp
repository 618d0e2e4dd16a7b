/*
 * Ties a collider's life to Physics2D: enabling registers it, disabling unregisters it and ends
 * its contacts, and destruction drops it without calling handlers.
 */
#include "engine/world/Collider2D.h"

#include "engine/core/FieldVisitor.h"
#include "engine/world/Physics2D.h"

namespace Engine {

namespace {
int64_t& NextSequence() {
    static int64_t n = 0;
    return n;
}
}  // namespace

Collider2D::Collider2D() : m_Sequence(++NextSequence()) {}

Collider2D::~Collider2D() {
    Physics2D::Forget(this);
}

void Collider2D::Reflect(FieldVisitor& v) {
    v.Field("isTrigger", m_IsTrigger);
    v.Field("offset", m_Offset);
}

void Collider2D::OnEnable() {
    Physics2D::Register(this);
}

void Collider2D::OnDisable() {
    Physics2D::Unregister(this);
}

// The box is flat and sits at z 0, whatever the object's own z.
Bounds Collider2D::bounds() const {
    Rect r = WorldShape().aabb;
    return Bounds(Vector3(r.center().x, r.center().y, 0), Vector3(r.width, r.height, 0));
}

}  // namespace Engine
