/*
 * Lays children out in a row or a column, with one pair of routines for both directions.
 * CalcAlongAxis sums or maximises the child sizes and stores the totals; SetChildrenAlongAxis
 * later compares those totals with the real size and places the children, so it must run after the
 * calculation for the same axis. The row and column classes differ just in the isVertical flag
 * they pass. Two-element arrays hold the settings per axis, with index 0 for width and 1 for
 * height.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::Reflect(FieldVisitor& v) {
    v.Field("spacing", m_Spacing);
    v.Field("childForceExpandWidth", m_ForceExpand[0]);
    v.Field("childForceExpandHeight", m_ForceExpand[1]);
    v.Field("childControlWidth", m_ControlSize[0]);
    v.Field("childControlHeight", m_ControlSize[1]);
    v.Field("childScaleWidth", m_UseScale[0]);
    v.Field("childScaleHeight", m_UseScale[1]);
    v.Field("reverseArrangement", m_Reverse);
    LayoutGroup::Reflect(v);
}

namespace {
// The setters pass in references to protected fields, which this free function could not name
// itself. An unchanged value returns early, so setting it again causes no rebuild.
template <class T>
void SetAndDirty(HorizontalOrVerticalLayoutGroup* g, T& field, T value) {
    if (field == value) return;
    field = value;
    g->SetDirty();
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    SetAndDirty(this, m_Spacing, s);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool on) {
    SetAndDirty(this, m_ForceExpand[0], on);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool on) {
    SetAndDirty(this, m_ForceExpand[1], on);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool on) {
    SetAndDirty(this, m_ControlSize[0], on);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool on) {
    SetAndDirty(this, m_ControlSize[1], on);
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool on) {
    SetAndDirty(this, m_UseScale[0], on);
}
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool on) {
    SetAndDirty(this, m_UseScale[1], on);
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool on) {
    SetAndDirty(this, m_Reverse, on);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled reports its current size as both min and preferred, so
    // it has nothing to give up when space is short.
    if (!controlSize) {
        Vector2 sd = child->sizeDelta();
        min = preferred = axis == 0 ? sd.x : sd.y;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // This applies to uncontrolled children too: their slot grows while they keep their size, and
    // the extra becomes room around them.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

// Both totals start from the padding. Along the layout direction the children add up; across it
// the largest child decides.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    bool control = m_ControlSize[axis], useScale = m_UseScale[axis], expand = m_ForceExpand[axis];
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // Along the other axis the children sit side by side in it: the group needs the largest one.
    bool across = isVertical != (axis == 1);
    for (RectTransform* child : m_RectChildren) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        if (useScale) {
            float s = axis == 0 ? child->localScale().x : child->localScale().y;
            // Scaling here matches SetChildrenAlongAxis, which also advances by scaled sizes; if
            // one changed alone, the totals would not match the placement.
            min *= s, preferred *= s, flexible *= s;
        }
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    if (!across && !m_RectChildren.empty()) {
        // The loop adds spacing after each child, so one is taken off: sizes 50 and 70 with
        // spacing 10 add up to 140 and end at 130. An empty group skips this, or its total would
        // drop below the padding.
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // A child's min may exceed its preferred size. Keeping the preferred total at or above the min
    // total keeps the range used for shrinking from turning negative.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Across the layout direction each child is fitted on its own; along it, the stored totals decide
// how the children share the room.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rectTransform()->rect();
    float size = axis == 0 ? r.width : r.height;
    bool control = m_ControlSize[axis], useScale = m_UseScale[axis], expand = m_ForceExpand[axis];
    float alignment = GetAlignmentOnAxis(axis);
    // True when the axis is not the one the children follow: for a row (isVertical false), axis 1
    // gives false != true, so its heights are handled across.
    bool across = isVertical != (axis == 1);
    int n = static_cast<int>(m_RectChildren.size());
    // Reversing changes just the order of placement: with 3 children, step 0 takes index 2. The
    // totals do not depend on order and stay valid.
    auto childAt = [&](int i) { return m_RectChildren[static_cast<size_t>(m_Reverse ? n - 1 - i : i)]; };
    auto scaleOf = [&](RectTransform* c) {
        return useScale ? (axis == 0 ? c->localScale().x : c->localScale().y) : 1.0f;
    };

    if (across) {
        float inner = size - static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
        for (int i = 0; i < n; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, control, expand, min, preferred, flexible);
            float s = scaleOf(child);
            // A flexible child may fill the inner room, others stop at their preferred size. With
            // 180 inside and a preferred size of 100, the slot is 180 or 100.
            float space = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, space * s);
            if (control) {
                SetChildAlongAxis(child, axis, start, space, s);
            } else {
                // The child keeps its size and is aligned inside its slot: a child of 60 in a slot
                // of 100 with alignment 0.5 moves in by 20.
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                SetChildAlongAxis(child, axis, start + (space - own) * alignment, s);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
    float flexMultiplier = 0;
    // The preferred total already includes padding, so the surplus is really free. With no
    // flexible child it moves the whole block by the alignment, for which the padding is taken out
    // again; otherwise it is split by weight: a surplus of 100 over a total weight of 2 gives 50
    // per unit.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(
                axis, GetTotalPreferredSize(axis) -
                          static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical()));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Below the preferred total the children shrink from preferred towards min together.
    float minMaxLerp = 0;
    // Equal totals would divide by zero; the factor then stays 0 and children start from their
    // min. With totals of 100 and 200, a size of 150 gives 0.5.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) /
                                    (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (int i = 0; i < n; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, control, expand, min, preferred, flexible);
        float s = scaleOf(child);
        // At a factor of 0.5, a child with min 20 and preferred 60 gets 40. With room to spare the
        // factor is 1 and the flexible share comes on top.
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize, s);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * alignment, s);
        }
        // Advances by the slot and not by the child's own size, so an uncontrolled child still
        // takes up its full share.
        pos += childSize * s + m_Spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step belongs to the horizontal pass alone; the later passes reuse the same
    // m_RectChildren, so this pass has to come first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // As in the row, the base step comes first; passing true makes axis 1 the one along which
    // sizes add up.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

}  // namespace Engine
