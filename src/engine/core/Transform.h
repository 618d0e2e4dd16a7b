/*
 * Stores a local position, rotation and scale and derives the world values on demand from the
 * chain of parents. Matrices are built from the three local values whenever they are asked for, so
 * a setter has nothing to invalidate. Position is read through a virtual getter, while rotation
 * and scale are used directly from their fields. Points, vectors and directions have separate
 * conversions because they differ in which parts of the transform apply.
 */
#pragma once
// Position, rotation and scale in the hierarchy. The hierarchy itself is kept by GameObject; the
// transform offers the usual view of it (parent, children, sibling order, Find by path).
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Engine {

class Transform : public Component {
  public:
    bool WantsUpdates() const override { return false; }
    void Reflect(FieldVisitor& v) override;

    // Virtual so that a subclass can work out its position another way. localMatrix and Translate
    // go through this pair, but Reflect reads and writes m_LocalPosition itself.
    virtual Vector3 localPosition() const { return m_LocalPosition; }
    virtual void SetLocalPosition(Vector3 p) { m_LocalPosition = p; }
    Quaternion localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion q) { m_LocalRotation = q; }
    Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { m_LocalRotation = Quaternion::Euler(e); }
    Vector3 localScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 s) { m_LocalScale = s; }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    // Euler angles are converted on the way in and out and only the quaternion is kept, so the
    // angles read back may differ from those set while meaning the same rotation.
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    // Scale applies first, then rotation, then translation: with scale 2, no rotation and position
    // (5,0,0), the point (1,0,0) lands at (7,0,0).
    Matrix4x4 localMatrix() const { return Matrix4x4::TRS(localPosition(), m_LocalRotation, m_LocalScale); }
    Matrix4x4 localToWorldMatrix() const;
    // Inverts the whole chain's matrix, which has no true inverse if a scale along the chain is
    // zero on some axis.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    // Vectors take rotation and scale but no translation, so they suit offsets rather than places.
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }
    // Directions take rotation only, so their length is kept whatever the scale.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().Inverse() * d; }
    // The offset is added in the parent's space, not along this object's own axes.
    void Translate(Vector3 d) { SetLocalPosition(localPosition() + d); }
    // Multiplying on the right turns the object about its own current axes; the other order would
    // turn it about the parent's.
    void Rotate(Vector3 euler) { m_LocalRotation = m_LocalRotation * Quaternion::Euler(euler); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    Transform* parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // Relative path of children ("Panel/BtnClose"), inactive ones included; nullptr when absent.
    Transform* Find(const std::string& path) const;
    // First descendant with this name, depth-first, inactive ones included.
    Transform* FindDeep(const std::string& name) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

  protected:
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    // Starts at one because a zero scale would collapse the object and everything below it.
    Vector3 m_LocalScale{1, 1, 1};
};

}  // namespace Engine
