/*
 * Stores layout settings and asks for a rebuild when one of them changes. The setters compare
 * first, so assigning the same value costs no layout pass, and all requests go through SetDirty,
 * which marks the object's own RectTransform. Enabling and disabling the component also mark it,
 * since its values start or stop counting.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::Reflect(FieldVisitor& v) {
    v.Field("ignoreLayout", m_IgnoreLayout);
    v.Field("minWidth", m_MinWidth);
    v.Field("minHeight", m_MinHeight);
    v.Field("preferredWidth", m_PreferredWidth);
    v.Field("preferredHeight", m_PreferredHeight);
    v.Field("flexibleWidth", m_FlexibleWidth);
    v.Field("flexibleHeight", m_FlexibleHeight);
    v.Field("layoutPriority", m_LayoutPriority);
    // Fields are written directly, bypassing the setters, so one request at the end covers them
    // all.
    if (v.reading()) SetDirty();
}

void LayoutElement::OnEnable() {
    SetDirty();
}
void LayoutElement::OnDisable() {
    SetDirty();
}

void LayoutElement::SetDirty() {
    // Tests the object, not the component's enabled state, so OnDisable can still request a
    // rebuild when only the component is switched off.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    if (RectTransform* rt = gameObject()->rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutElement::SetIgnoreLayout(bool on) {
    if (m_IgnoreLayout == on) return;
    m_IgnoreLayout = on;
    SetDirty();
}
void LayoutElement::SetMinWidth(float v) {
    if (m_MinWidth != v) m_MinWidth = v, SetDirty();
}
void LayoutElement::SetMinHeight(float v) {
    if (m_MinHeight != v) m_MinHeight = v, SetDirty();
}
void LayoutElement::SetPreferredWidth(float v) {
    if (m_PreferredWidth != v) m_PreferredWidth = v, SetDirty();
}
void LayoutElement::SetPreferredHeight(float v) {
    if (m_PreferredHeight != v) m_PreferredHeight = v, SetDirty();
}
void LayoutElement::SetFlexibleWidth(float v) {
    if (m_FlexibleWidth != v) m_FlexibleWidth = v, SetDirty();
}
void LayoutElement::SetFlexibleHeight(float v) {
    if (m_FlexibleHeight != v) m_FlexibleHeight = v, SetDirty();
}
void LayoutElement::SetLayoutPriority(int p) {
    if (m_LayoutPriority != p) m_LayoutPriority = p, SetDirty();
}

}  // namespace Engine
