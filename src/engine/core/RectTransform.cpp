/*
 * Derives a rectangle's size and position from its parent's rectangle, its anchors and its pivot.
 * Nothing is cached: rect() and localPosition() ask the parent, which asks its own parent in turn,
 * so a change higher up shows at the next call. The setters work backwards, adjusting m_SizeDelta
 * and m_AnchoredPosition until the getters give the wanted result.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace Engine {

void RectTransform::Reflect(FieldVisitor& v) {
    Transform::Reflect(v);
    v.Field("anchorMin", m_AnchorMin);
    v.Field("anchorMax", m_AnchorMax);
    v.Field("pivot", m_Pivot);
    v.Field("anchoredPosition", m_AnchoredPosition);
    v.Field("sizeDelta", m_SizeDelta);
}

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
    // With no rectangle above, the anchors contribute nothing and the size is m_SizeDelta itself.
    return {0, 0, 0, 0};
}

Rect RectTransform::rect() const {
    Rect pr = parentRect();
    // A parent 200 wide with anchors 0.25 to 0.75 and a delta of 10 gives 200 * 0.5 + 10 = 110;
    // with the pivot at 0.5, x runs from -55 to 55.
    Vector2 size{pr.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
                 pr.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y};
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Vector3 RectTransform::localPosition() const {
    Rect pr = parentRect();
    // The pivot sits at the anchors' reference point (interpolated by the pivot) plus the offset.
    float ax = pr.x + pr.width * (m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x);
    float ay = pr.y + pr.height * (m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y);
    return {ax + m_AnchoredPosition.x, ay + m_AnchoredPosition.y, m_LocalPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector3 cur = localPosition();
    // Moving by the difference keeps the anchors as they are.
    m_AnchoredPosition += Vector2{p.x - cur.x, p.y - cur.y};
    m_LocalPosition.z = p.z;
}

Vector2 RectTransform::offsetMin() const {
    return m_AnchoredPosition - Vector2::Scale(m_SizeDelta, m_Pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    m_SizeDelta -= d;
    // Keeps the opposite edge still. With size 100, pivot 0.5 and position 0, moving the min from
    // -50 to -30 gives size 80 and position 10, so the max stays at 50.
    m_AnchoredPosition += Vector2::Scale(d, Vector2::one() - m_Pivot);
}

Vector2 RectTransform::offsetMax() const {
    return m_AnchoredPosition + Vector2::Scale(m_SizeDelta, Vector2::one() - m_Pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    m_SizeDelta += d;
    m_AnchoredPosition += Vector2::Scale(d, m_Pivot);
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.y, 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    Matrix4x4 m = localToWorldMatrix();
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect pr = parentRect();
    if (axis == Axis::Horizontal)
        m_SizeDelta.x = size - pr.width * (m_AnchorMax.x - m_AnchorMin.x);
    else
        m_SizeDelta.y = size - pr.height * (m_AnchorMax.y - m_AnchorMin.y);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool far = edge == Edge::Right || edge == Edge::Top;  // measured from the max side
    float anchor = far ? 1.0f : 0.0f;
    if (horizontal) {
        m_AnchorMin.x = m_AnchorMax.x = anchor;
        m_SizeDelta.x = size;
        // From the right with inset 10, size 100 and pivot 0.5 the position is -10 - 50 = -60,
        // which puts the right edge at -10 from the anchor.
        m_AnchoredPosition.x = far ? -inset - size * (1 - m_Pivot.x) : inset + size * m_Pivot.x;
    } else {
        m_AnchorMin.y = m_AnchorMax.y = anchor;
        m_SizeDelta.y = size;
        m_AnchoredPosition.y = far ? -inset - size * (1 - m_Pivot.y) : inset + size * m_Pivot.y;
    }
}

void RectTransform::CopyFrom(const Transform& t) {
    m_LocalRotation = t.localRotation();
    m_LocalScale = t.localScale();
    Vector3 p = t.localPosition();
    m_LocalPosition.z = p.z;
    // Becomes the offset from the anchors, to which localPosition() adds their reference point.
    m_AnchoredPosition = {p.x, p.y};
}

}  // namespace Engine
