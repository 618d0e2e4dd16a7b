/*
 * Shared base for layout groups: it gathers the children that take part, keeps the size totals per
 * axis and places children by distance from the left or top edge. CollectChildren fills
 * m_RectChildren during the horizontal input step, so that step must run before the list is used.
 * Setting changes mark the group for rebuild, while LayoutSignature condenses the state of the
 * group and its children into one number. Throughout, axis 0 is horizontal and any other value
 * vertical.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSignature.h"

namespace Engine {

LayoutGroup::~LayoutGroup() {
    // Watch was given a raw pointer, so it is withdrawn here as well as in OnDisable.
    LayoutRebuilder::Unwatch(this);
}

void LayoutGroup::Reflect(FieldVisitor& v) {
    v.Field("paddingLeft", m_Padding.left);
    v.Field("paddingRight", m_Padding.right);
    v.Field("paddingTop", m_Padding.top);
    v.Field("paddingBottom", m_Padding.bottom);
    v.Enum("childAlignment", m_ChildAlignment);
    if (v.reading()) SetDirty();
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Watch(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unwatch(this);
    // The parent's layout may have depended on this group's sizes.
    if (GameObject* p = gameObject()->parent())
        if (auto* prt = p->rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(prt);
}

void LayoutGroup::OnTransformChildrenChanged() {
    SetDirty();
}

RectTransform* LayoutGroup::rectTransform() const {
    return gameObject()->rectTransform();
}

void LayoutGroup::SetDirty() {
    if (isActiveAndEnabled())
        if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::SetPadding(RectOffset p) {
    if (m_Padding == p) return;
    m_Padding = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (m_ChildAlignment == a) return;
    m_ChildAlignment = a;
    SetDirty();
}

// Rebuilds the list in child order, leaving out dead or inactive children and those without a
// RectTransform. An ILayoutIgnorer counts only while its component is active and enabled.
void LayoutGroup::CollectChildren() {
    m_RectChildren.clear();
    for (auto& ch : gameObject()->children()) {
        if (!ch->IsAlive() || !ch->activeInHierarchy()) continue;
        RectTransform* rt = ch->rectTransform();
        if (!rt) continue;
        bool ignored = false;
        for (auto& c : ch->components())
            if (auto* ig = dynamic_cast<ILayoutIgnorer*>(c.get());
                ig && c->isActiveAndEnabled() && ig->ignoreLayout())
                ignored = true;
        if (!ignored) m_RectChildren.push_back(rt);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_TotalMin[axis] = totalMin;
    m_TotalPreferred[axis] = totalPreferred;
    m_TotalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The anchor value is read as rows of three: 5 gives 5 % 3 = 2, so 1.0 (right), and 5 / 3 = 1,
    // so 0.5 (middle). The integer division is intended.
    int a = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + (axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    Rect r = rectTransform()->rect();
    float available = axis == 0 ? r.width : r.height;
    // With width 200, left and right padding 10 and content 100, surplus is 80, so centred content
    // starts at 10 + 40 = 50. When content does not fit, surplus is negative and centring moves
    // the start back.
    float surplus = available - required;
    return (axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Anchored to the left or top edge, so `pos` is the distance from that edge to the child's edge.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scale) const {
    if (!rect) return;
    // Keeps the child's current sizeDelta as its size along this axis.
    Vector2 sd = rect->sizeDelta();
    SetChildAlongAxis(rect, axis, pos, axis == 0 ? sd.x : sd.y, scale);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale) const {
    if (!rect) return;
    // All values are read first, so the other axis is written back unchanged.
    Vector2 amin = rect->anchorMin(), amax = rect->anchorMax(), sd = rect->sizeDelta(),
            ap = rect->anchoredPosition();
    Vector2 pivot = rect->pivot();
    if (axis == 0) {
        amin.x = amax.x = 0;
        sd.x = size;
        // Position refers to the pivot, and scaling spreads from there: pos 10, size 100, pivot
        // 0.5 and scale 2 give 110, so the child spans 10 to 210.
        ap.x = pos + size * pivot.x * scale;
    } else {
        amin.y = amax.y = 1;
        sd.y = size;
        // y grows upwards, so distances from the top are negative: pos 10, size 40, pivot 0.5 and
        // scale 1 give -30.
        ap.y = -pos - size * (1 - pivot.y) * scale;
    }
    rect->SetAnchorMin(amin);
    rect->SetAnchorMax(amax);
    rect->SetSizeDelta(sd);
    rect->SetAnchoredPosition(ap);
}

uint64_t LayoutGroup::LayoutSignature() const {
    // The qualifier is needed because the plain name finds this method inside the class.
    Engine::LayoutSignature s;
    RectTransform* rt = rectTransform();
    if (!rt || !isActiveAndEnabled()) return 0;
    s.Add(rt->rect());
    for (auto& ch : gameObject()->children()) {
        // The address serves only as the child's identity. Its anchored position is not added, so
        // merely moving a child leaves the signature alone.
        s.Add(static_cast<const void*>(ch.get()));
        s.Add(static_cast<uint64_t>(ch->activeInHierarchy()));
        if (RectTransform* c = ch->rectTransform()) {
            s.Add(c->sizeDelta());
            s.Add(c->pivot());
            s.Add(c->localScale());
        }
    }
    return s.value();
}

}  // namespace Engine
