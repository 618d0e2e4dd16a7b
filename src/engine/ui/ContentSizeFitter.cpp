/*
 * Drives an object's own size from its layout needs. Enabling, a changed fit mode or freshly read
 * fields mark the rect for rebuild, and the layout pass then calls SetLayoutHorizontal and
 * SetLayoutVertical, which share HandleSelfFitting. While enabled it is also on LayoutRebuilder's
 * watch list.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSignature.h"
#include "engine/ui/LayoutUtility.h"

namespace Engine {

ContentSizeFitter::~ContentSizeFitter() {
    LayoutRebuilder::Unwatch(this);
}

void ContentSizeFitter::Reflect(FieldVisitor& v) {
    v.Enum("horizontalFit", m_HorizontalFit);
    v.Enum("verticalFit", m_VerticalFit);
    // Reading writes the modes directly, past the setters that would have marked the rect.
    if (v.reading()) SetDirty();
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Watch(this);
    SetDirty();
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unwatch(this);
}

RectTransform* ContentSizeFitter::rectTransform() const {
    return gameObject()->rectTransform();
}

// Does nothing while inactive; OnEnable marks the rect once the fitter comes on.
void ContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled())
        if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (m_HorizontalFit != m) m_HorizontalFit = m, SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m_VerticalFit != m) m_VerticalFit = m, SetDirty();
}

void ContentSizeFitter::HandleSelfFitting(int axis) {
    FitMode mode = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    RectTransform* rt = rectTransform();
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    HandleSelfFitting(0);
}
void ContentSizeFitter::SetLayoutVertical() {
    HandleSelfFitting(1);
}

// Hashes the inputs whose change calls for a new fit, the fitter's own size included; 0 stands for
// inactive or without a rect.
uint64_t ContentSizeFitter::LayoutSignature() const {
    RectTransform* rt = rectTransform();
    if (!rt || !isActiveAndEnabled()) return 0;
    // Qualified because the plain name means this method here.
    Engine::LayoutSignature s;
    s.Add(rt->parentRect());
    s.Add(rt->anchorMin());
    s.Add(rt->anchorMax());
    s.Add(rt->sizeDelta());
    return s.value();
}

}  // namespace Engine
