/*
 * Turns pointer positions and direct assignments into a clamped value, and shows that value
 * through the anchors of the fill and handle rects. A press or drag goes from UpdateDrag to a 0..1
 * fraction, then through SetNormalizedValue to Set, which clamps, compares, redraws and notifies.
 * Loading and enabling clamp the value directly instead, so they raise no event. OnPointerDown
 * stores the grab offset that later OnDrag calls subtract.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SliderAxis.h"

namespace Engine {

void Slider::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    m_FillRect.Reflect(v, "fillRect", this);
    m_HandleRect.Reflect(v, "handleRect", this);
    v.Enum("direction", m_Direction);
    v.Field("minValue", m_MinValue);
    v.Field("maxValue", m_MaxValue);
    v.Field("wholeNumbers", m_WholeNumbers);
    v.Field("value", m_Value);
    // Clamping waits until the range and wholeNumbers have been read, because ClampValue depends
    // on them.
    if (v.reading()) {
        m_Value = ClampValue(m_Value);
        UpdateVisuals();
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    m_Value = ClampValue(m_Value);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The bounds are sorted first, so a minimum above the maximum still gives a valid range. NaN
    // and infinities become the lower bound; whole numbers round halves away from zero, so 2.5 in
    // 0..10 becomes 3.
    float lo = std::min(m_MinValue, m_MaxValue), hi = std::max(m_MinValue, m_MaxValue);
    v = Mathf::Clamp(std::isfinite(v) ? v : lo, lo, hi);
    if (m_WholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    float nv = ClampValue(v);
    // The clamped value is compared, so asking for 7 on a 0..5 slider already at 5 does nothing.
    if (nv == m_Value) return;
    m_Value = nv;
    UpdateVisuals();
    if (notify) m_OnValueChanged.Invoke(m_Value);
}

float Slider::normalizedValue() const {
    // An empty range has no meaningful fraction, so it shows as 0.
    if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0;
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, m_Value);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(Mathf::LerpUnclamped(m_MinValue, m_MaxValue, Mathf::Clamp01(n)));
}

void Slider::SetMinValue(float v) {
    m_MinValue = v;
    Set(m_Value, true);
    // Set returns early when the value stays the same, yet its fraction can still move: 5 in 0..10
    // is at 0.5, but at 0 once the minimum is 5.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_MaxValue = v;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    m_WholeNumbers = on;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    m_Direction = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    m_FillRect.Set(r);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    m_HandleRect.Set(r);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int ax = axis();
    bool rev = reversed();
    if (RectTransform* fill = fillRect()) {
        auto* img = fill->gameObject()->GetComponent<Image>();
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
            // The fill amount shows the fraction here, so the rect itself stays stretched over the
            // whole axis.
            SetAnchorsAlong(fill, ax, 0, 1);
        } else {
            // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; its moving edge
            // meets the handle's anchor.
            SetAnchorsAlong(fill, ax, rev ? 1 - n : 0, rev ? 1 : n);
        }
    }
    if (RectTransform* handle = handleRect()) {
        float at = rev ? 1 - n : n;
        SetAnchorsAlong(handle, ax, at, at);
    }
}

bool Slider::MayDrag(const PointerEventData& e) const {
    return isActiveAndEnabled() && IsInteractable() && e.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The track is the handle's parent, or the fill's parent when there is no handle or its parent
    // is no RectTransform.
    if (RectTransform* h = handleRect()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = fillRect()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) return;
    int ax = axis();
    float length = Along(area->rect().size(), ax);
    if (length <= 0) return;
    Vector2 p;
    if (!PointerInRect(area, e, p)) return;
    // Taking off the grab offset gives where the handle's centre belongs: pointer at 60, offset
    // 10, length 200 gives 0.25, or 0.75 when reversed.
    float t = Mathf::Clamp01((Along(p, ax) - Along(m_Offset, ax)) / length);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!MayDrag(e)) return;
    Selectable::OnPointerDown(e);
    // Clearing the last grab's offset makes a press on the bar centre the handle on the pointer.
    m_Offset = {};
    Vector2 fromCenter;
    if (PointerOverRect(handleRect(), e, fromCenter))
        m_Offset = fromCenter;  // grabbed the handle: no jump
    else
        UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (MayDrag(e)) UpdateDrag(e);
}

}  // namespace Engine
