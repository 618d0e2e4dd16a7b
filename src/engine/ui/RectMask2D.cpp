/*
 * Works out the clipping area of a mask from its rect and padding, once in local space for pointer
 * tests and once as bounds after the transform. Both go through localClipRect, so drawing bounds
 * and input share the same insets.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void RectMask2D::Reflect(FieldVisitor& v) {
    v.Field("padding", m_Padding);
    v.Field("softness", m_Softness);
}

void RectMask2D::OnEnable() {
    CanvasTree::BumpGeneration();
}
void RectMask2D::OnDisable() {
    CanvasTree::BumpGeneration();
}

RectTransform* RectMask2D::rectTransform() const {
    return gameObject()->rectTransform();
}

Rect RectMask2D::localClipRect() const {
    RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    float x0 = r.x + m_Padding.x, y0 = r.y + m_Padding.y;
    float x1 = r.xMax() - m_Padding.z, y1 = r.yMax() - m_Padding.w;
    // Padding wider than the rect leaves a zero-size area, not an inverted one: for 0 to 100 with
    // insets 70 and 50, both edges end at 70.
    return Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

Rect RectMask2D::canvasRect() const {
    Rect local = localClipRect();
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 c[4] = {m.MultiplyPoint({local.x, local.y, 0}), m.MultiplyPoint({local.x, local.yMax(), 0}),
                    m.MultiplyPoint({local.xMax(), local.yMax(), 0}),
                    m.MultiplyPoint({local.xMax(), local.y, 0})};
    // Under rotation any corner can be the outermost, so all four are compared.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) const {
    // A disabled mask does not clip, so it must not block input either.
    if (!isActiveAndEnabled()) return true;
    Vector2 local;
    RectTransform* rt = rectTransform();
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local))
        return false;
    return localClipRect().Contains(local);
}

}  // namespace Engine
