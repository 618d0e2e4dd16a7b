#pragma once
// A transform laid out inside its parent's rectangle by anchors, pivot, anchored position and size
// delta. The local position's x and y follow from those; setting the local position moves the
// anchored position to match.
#include "engine/core/Transform.h"

namespace Engine {

class RectTransform : public Transform {
  public:
    enum class Edge { Left, Right, Top, Bottom };
    enum class Axis { Horizontal, Vertical };

    void Reflect(FieldVisitor& v) override;

    Vector2 anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 a) { m_AnchorMin = a; }
    Vector2 anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 a) { m_AnchorMax = a; }
    Vector2 pivot() const { return m_Pivot; }
    void SetPivot(Vector2 p) { m_Pivot = p; }
    Vector2 anchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 p) { m_AnchoredPosition = p; }
    Vector3 anchoredPosition3D() const {
        return {m_AnchoredPosition.x, m_AnchoredPosition.y, m_LocalPosition.z};
    }
    void SetAnchoredPosition3D(Vector3 p) {
        m_AnchoredPosition = {p.x, p.y};
        m_LocalPosition.z = p.z;
    }
    Vector2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 s) { m_SizeDelta = s; }
    // Edges relative to the anchors: offsetMin is the lower-left corner, offsetMax the upper-right.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rectangle in this transform's own space (origin at the pivot).
    Rect rect() const;
    // The parent's rectangle, or a rectangle of this one's size delta at the root.
    Rect parentRect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 out[4]) const;
    void GetLocalCorners(Vector3 out[4]) const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    // Copies position, rotation and scale from a plain transform being replaced.
    void CopyFrom(const Transform& t);

  private:
    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition;
    Vector2 m_SizeDelta{100.0f, 100.0f};
};

}  // namespace Engine
