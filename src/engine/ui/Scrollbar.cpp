/*
 * Turns left-button drags and track presses into a scroll value, and that value into the handle's
 * anchors. Input ends in SetValue, which stores the value, redraws and notifies; UpdateVisuals
 * then places the handle from value, size and direction. The stored value stays unsnapped, and
 * value() applies the steps on each read.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/ui/SliderAxis.h"

namespace Engine {

void Scrollbar::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    m_HandleRect.Reflect(v, "handleRect", this);
    v.Enum("direction", m_Direction);
    v.Field("value", m_Value);
    v.Field("size", m_Size);
    v.Field("numberOfSteps", m_NumberOfSteps);
    if (v.reading()) {
        m_Value = Mathf::Clamp01(m_Value);
        m_Size = Mathf::Clamp01(m_Size);
        UpdateVisuals();
    }
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

// Non-finite input counts as 0. With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
float Scrollbar::Stepped(float v) const {
    v = Mathf::Clamp01(std::isfinite(v) ? v : 0.0f);
    if (m_NumberOfSteps > 1) v = std::round(v * float(m_NumberOfSteps - 1)) / float(m_NumberOfSteps - 1);
    return v;
}

float Scrollbar::value() const {
    return Stepped(m_Value);
}

void Scrollbar::Set(float v, bool notify) {
    float old = value();
    m_Value = Mathf::Clamp01(std::isfinite(v) ? v : 0.0f);
    UpdateVisuals();
    // Compares snapped values, so a move within one step stays silent.
    if (notify && value() != old) m_OnValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    m_Size = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
    m_NumberOfSteps = std::max(0, n);
    Set(m_Value, true);
}

void Scrollbar::SetDirection(Direction d) {
    m_Direction = d;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
    m_HandleRect.Set(r);
    UpdateVisuals();
}

RectTransform* Scrollbar::track() const {
    RectTransform* h = handleRect();
    return h ? dynamic_cast<RectTransform*>(h->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect();
    if (!h) return;
    // The handle's start has only 1 - size to travel. Size 0.2 and value 0.5 give anchors 0.4 to
    // 0.6; reversed, value 0 starts at 0.8.
    float v = value(), start = (1 - m_Size) * (reversed() ? 1 - v : v);
    SetAnchorsAlong(h, axis(), start, start + m_Size);
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.button == InputButton::Left;
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
    RectTransform* t = track();
    if (!t) return;
    int ax = axis();
    float length = Along(t->rect().size(), ax);
    float free = length * (1 - m_Size);
    // A handle that fills the track has no travel, and dividing by it below would fail.
    if (free <= 0) return;
    Vector2 p;
    if (!PointerInRect(t, e, p)) return;
    // Inverts UpdateVisuals: on a 200 long track with size 0.2, a pointer at 100 and no offset
    // give (100 - 20) / 160 = 0.5.
    float handleStart = Along(p, ax) - Along(m_Offset, ax) - length * m_Size * 0.5f;
    float v = Mathf::Clamp01(handleStart / free);
    SetValue(reversed() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    Vector2 fromCenter;
    // A press on the handle leaves the value to the drag.
    if (PointerOverRect(handleRect(), e, fromCenter)) return;
    // A press on the track pages towards it.
    RectTransform* t = track();
    RectTransform* h = handleRect();
    Vector2 p;
    if (!t || !h || !PointerInRect(t, e, p)) return;
    int ax = axis();
    float handleMid =
        Along(t->rect().size(), ax) * ((1 - m_Size) * (reversed() ? 1 - value() : value()) + m_Size * 0.5f);
    float dir = Along(p, ax) < handleMid ? -1.0f : 1.0f;
    if (reversed()) dir = -dir;
    float step = m_NumberOfSteps > 1 ? 1.0f / float(m_NumberOfSteps - 1) : m_Size;
    // The 0.01 minimum keeps paging working when size is 0.
    SetValue(value() + dir * std::max(step, 0.01f));
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    if (!MayDrag(e)) return;
    // Keeps the grabbed point under the pointer; a drag begun off the handle centres it there
    // instead.
    m_Offset = {};
    Vector2 fromCenter;
    if (PointerOverRect(handleRect(), e, fromCenter)) m_Offset = fromCenter;
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (MayDrag(e)) UpdateDrag(e);
}

}  // namespace Engine
