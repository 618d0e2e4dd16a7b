/*
 * Derives world position, rotation and scale by climbing from a transform towards its root, and
 * answers tree queries through the owning GameObject. The world setters work backwards: they bring
 * the given value into the parent's space and store only the local result. No world value is
 * cached, so a read reflects the current ancestors and costs more the deeper the object sits.
 */
#include "engine/core/Transform.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace Engine {

void Transform::Reflect(FieldVisitor& v) {
    v.Field("localPosition", m_LocalPosition);
    v.Field("localRotation", m_LocalRotation);
    v.Field("localScale", m_LocalScale);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = localMatrix();
    // Each ancestor multiplies on the left, so a point passes through the innermost transform
    // first and the root's last.
    for (Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 pos) {
    Transform* p = parent();
    // Stores through the virtual setter, so a subclass that overrides SetLocalPosition also
    // receives world moves.
    SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}

Quaternion Transform::rotation() const {
    Quaternion q = m_LocalRotation;
    for (Transform* p = parent(); p; p = p->parent()) q = p->m_LocalRotation * q;
    return q;
}

void Transform::SetRotation(Quaternion q) {
    Transform* p = parent();
    // World rotation is parent * local, so the local part is the parent's inverse times q, in that
    // order.
    m_LocalRotation = p ? p->rotation().Inverse() * q : q;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = m_LocalScale;
    // Multiplies per axis and ignores rotation: scales (2,1,1) and (3,1,1) give (6,1,1) even if
    // one object is turned against the other.
    for (Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->m_LocalScale);
    return s;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

Transform* Transform::root() const {
    const GameObject* g = gameObject();
    while (g->parent()) g = g->parent();
    return g->transform();
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->childCount());
}

Transform* Transform::GetChild(int index) const {
    // A negative index is refused before the cast, which would turn it into a huge unsigned value.
    GameObject* c = index >= 0 ? gameObject()->child(static_cast<size_t>(index)) : nullptr;
    return c ? c->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
    const GameObject* cur = gameObject();
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Empty parts are skipped, so "a//b" and "a/b/" both find what "a/b" finds.
        if (!part.empty()) {
            const GameObject* next = nullptr;
            // The first living match is final: if two siblings share a name, the second one's
            // children are not searched.
            for (auto& ch : cur->children())
                if (ch->IsAlive() && ch->name() == part) {
                    next = ch.get();
                    break;
                }
            if (!next) return nullptr;
            cur = next;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Still being at the start means no part named a child: an empty path yields this transform,
    // while "/" yields nullptr.
    return cur == gameObject() ? (path.empty() ? cur->transform() : nullptr) : cur->transform();
}

Transform* Transform::FindDeep(const std::string& name) const {
    for (auto& ch : gameObject()->children()) {
        if (!ch->IsAlive()) continue;
        if (ch->name() == name) return ch->transform();
        if (Transform* t = ch->transform()->FindDeep(name)) return t;
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    return gameObject()->siblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    gameObject()->SetSiblingIndex(1 << 30);
}

}  // namespace Engine
