/*
 * Moves a content rect behind a view rect in answer to drags, the wheel, scrollbars, inertia and a
 * spring. Input handlers set the anchored position at once; LateUpdate adds the remaining motion,
 * then updates the scrollbars and fires the change event if the position or bounds differ from the
 * last snapshot. Bounds are cached in the view's local space, so UpdateBounds must run after a
 * move and before CalculateOffset. Scrollbars call back into SetNormalized, while updates towards
 * them are silent, which prevents a loop.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {

namespace {

// Returns a reference, so callers can loop over the axes (0 is x, 1 is y) and write through it.
float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A critically damped spring towards `target`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // The polynomial stands in for e^x, so the decay stays between 0 and 1 for any positive step
    // and a long frame cannot make the spring blow up.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the result lies beyond the target as seen from `current`; the motion then ends on
    // the target with no speed left.
    if ((target - current > 0.0f) == (out > target)) {  // overshot
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0.0f;
    }
    return out;
}

// Distance in layout units below which a position counts as reached: the spring snaps to its
// target, and SetNormalized ignores the move.
constexpr float kSettle = 0.01f;

}  // namespace

void ScrollRect::Reflect(FieldVisitor& v) {
    m_Content.Reflect(v, "content", this);
    m_Viewport.Reflect(v, "viewport", this);
    v.Field("horizontal", m_Horizontal);
    v.Field("vertical", m_Vertical);
    v.Enum("movementType", m_MovementType);
    v.Field("elasticity", m_Elasticity);
    v.Field("inertia", m_Inertia);
    v.Field("decelerationRate", m_DecelerationRate);
    v.Field("scrollSensitivity", m_ScrollSensitivity);
    m_HorizontalScrollbar.Reflect(v, "horizontalScrollbar", this);
    m_VerticalScrollbar.Reflect(v, "verticalScrollbar", this);
    // Reading may change the linked scrollbars, so the listeners have to follow. A disabled
    // component leaves this to OnEnable.
    if (v.reading() && isActiveAndEnabled()) ListenScrollbars(true);
}

void ScrollRect::OnEnable() {
    ListenScrollbars(true);
    UpdateBounds();
    // Takes the present state as already reported, so enabling alone fires no change event unless
    // something moves or resizes before the comparison.
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    ListenScrollbars(false);
    m_Dragging = false;
    m_Scrolling = false;
    m_Velocity = {};
}

// Compares the wanted scrollbars with those listened to and switches only on a difference, so
// repeated calls never subscribe twice. Turning it off wants null for both, which removes the
// callbacks; they capture `this` and must not outlast it.
void ScrollRect::ListenScrollbars(bool on) {
    Scrollbar* h = on ? horizontalScrollbar() : nullptr;
    Scrollbar* v = on ? verticalScrollbar() : nullptr;
    if (m_ListenedH.get() != h) {
        if (Scrollbar* old = m_ListenedH.get()) old->onValueChanged().Remove(m_HandleH);
        m_ListenedH = h;
        m_HandleH = h ? h->onValueChanged().Add([this](float x) { SetNormalized(x, 0); }) : 0;
    }
    if (m_ListenedV.get() != v) {
        if (Scrollbar* old = m_ListenedV.get()) old->onValueChanged().Remove(m_HandleV);
        m_ListenedV = v;
        m_HandleV = v ? v->onValueChanged().Add([this](float x) { SetNormalized(x, 1); }) : 0;
    }
}

void ScrollRect::SetContent(RectTransform* r) {
    m_Content.Set(r);
    UpdateBounds();
    UpdatePrevData();
}

void ScrollRect::SetViewport(RectTransform* r) {
    m_Viewport.Set(r);
    UpdateBounds();
    UpdatePrevData();
}

RectTransform* ScrollRect::viewRect() const {
    // Without a viewport of its own, the view is this object's rect.
    if (RectTransform* v = viewport()) return v;
    return gameObject() ? gameObject()->rectTransform() : nullptr;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* s) {
    m_HorizontalScrollbar.Set(s);
    if (isActiveAndEnabled()) ListenScrollbars(true);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* s) {
    m_VerticalScrollbar.Set(s);
    if (isActiveAndEnabled()) ListenScrollbars(true);
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    if (!view) {
        m_ViewMin = m_ViewMax = m_ContentMin = m_ContentMax = {};
        return;
    }
    Rect vr = view->rect();
    m_ViewMin = vr.min();
    m_ViewMax = vr.max();
    RectTransform* c = content();
    if (!c) {
        // With no content the bounds equal the view, so no offset arises.
        m_ContentMin = m_ViewMin;
        m_ContentMax = m_ViewMax;
        return;
    }
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 mx{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (auto& w : corners) {
        // Going through world space brings the content's scale and rotation into the view's units;
        // a rotated content counts by its aligned bounds.
        Vector3 p = view->InverseTransformPoint(w);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // A content smaller than the view behaves as if view-sized, placed by its pivot.
    Vector2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        // For a view 100 high and content 40 high with pivot y = 1, the excess of 60 all goes
        // below, so the content rests at the top.
        float excess = (At(m_ViewMax, a) - At(m_ViewMin, a)) - (At(mx, a) - At(mn, a));
        if (excess > 0) {
            At(mn, a) -= excess * At(pivot, a);
            At(mx, a) += excess * (1 - At(pivot, a));
        }
    }
    m_ContentMin = mn;
    m_ContentMax = mx;
}

// Returns the correction that brings the content back over the view once it has moved by `delta`.
// With the view at 0 to 100 and content at 0 to 300, a delta of 20 leaves a gap on the left and
// gives -20. Axes that are switched off give 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted) return offset;
    Vector2 mn = m_ContentMin + delta, mx = m_ContentMax + delta;
    if (m_Horizontal) {
        if (mn.x > m_ViewMin.x)
            offset.x = m_ViewMin.x - mn.x;
        else if (mx.x < m_ViewMax.x)
            offset.x = m_ViewMax.x - mx.x;
    }
    if (m_Vertical) {
        if (mx.y < m_ViewMax.y)
            offset.y = m_ViewMax.y - mx.y;
        else if (mn.y > m_ViewMin.y)
            offset.y = m_ViewMin.y - mn.y;
    }
    return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // Resistance grows with the pull and the result never reaches the view size: 100 over in a
    // view of 100 gives about 35.5. The sign follows `over`.
    return (1 - 1 / ((std::fabs(over) * 0.55f / viewSize) + 1)) * viewSize * Mathf::Sign(over);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // An axis that is switched off keeps its position whatever the caller computed.
    if (!m_Horizontal) p.x = cur.x;
    if (!m_Vertical) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    UpdateBounds();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // During a drag the pointer alone places the content, so spring and inertia wait for the
    // release.
    if (!m_Dragging && dt > 0 && (offset != Vector2{} || m_Velocity != Vector2{})) {
        Vector2 pos = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float& vel = At(m_Velocity, a);
            // The spring acts only on an axis that is out of bounds; inside them, an elastic view
            // coasts like the others.
            if (m_MovementType == MovementType::Elastic && At(offset, a) != 0) {
                float target = At(pos, a) + At(offset, a);
                // A wheel step in this frame triples the smoothing time, so the spring pulls back
                // more gently while scrolling.
                float p =
                    SmoothDamp(At(pos, a), target, vel, m_Scrolling ? m_Elasticity * 3 : m_Elasticity, dt);
                if (std::fabs(p - target) < kSettle) {
                    p = target;
                    vel = 0;
                }
                if (std::fabs(vel) < 1) vel = 0;
                At(pos, a) = p;
            } else if (m_Inertia) {
                // The rate is the share of speed kept per second, so the power makes it
                // independent of frame length: 0.25 over half a second keeps half. Below one unit
                // per second the motion stops.
                vel *= std::pow(m_DecelerationRate, dt);
                if (std::fabs(vel) < 1) vel = 0;
                At(pos, a) += vel * dt;
            } else {
                vel = 0;
            }
        }
        if (m_MovementType == MovementType::Clamped) {
            // `pos` is not applied yet, so the check gets its distance from the current position.
            // An axis that hits the edge loses its speed.
            Vector2 fix = CalculateOffset(pos - c->anchoredPosition());
            pos += fix;
            if (fix.x != 0) m_Velocity.x = 0;
            if (fix.y != 0) m_Velocity.y = 0;
        }
        SetContentAnchoredPosition(pos);
    }
    if (m_Dragging && m_Inertia && dt > 0) {
        // Estimates the speed from the movement since the last snapshot, blended so that one jerky
        // frame does not decide the throw. A frame of 0.02 s takes in 20% of the new value.
        Vector2 now = (c->anchoredPosition() - m_PrevPosition) / dt;
        m_Velocity = Vector2::Lerp(m_Velocity, now, dt * 10);
    }
    if (!m_HasPrev || m_PrevPosition != c->anchoredPosition() || m_PrevViewMin != m_ViewMin ||
        m_PrevViewMax != m_ViewMax || m_PrevContentMin != m_ContentMin || m_PrevContentMax != m_ContentMax) {
        // The offset is computed afresh, as the content may have moved since the one above.
        UpdateScrollbars(CalculateOffset({}));
        m_OnValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    // The wheel flag holds only up to the end of the next update.
    m_Scrolling = false;
}

void ScrollRect::UpdatePrevData() {
    RectTransform* c = content();
    m_PrevPosition = c ? c->anchoredPosition() : Vector2{};
    m_PrevViewMin = m_ViewMin;
    m_PrevViewMax = m_ViewMax;
    m_PrevContentMin = m_ContentMin;
    m_PrevContentMax = m_ContentMax;
    m_HasPrev = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    Vector2 view = m_ViewMax - m_ViewMin, size = m_ContentMax - m_ContentMin;
    if (Scrollbar* h = horizontalScrollbar()) {
        // Pulling past an edge shortens the handle: a view of 100 over content of 400 gives 0.25,
        // and 20 beyond the edge gives 0.2.
        h->SetSize(size.x > 0 ? Mathf::Clamp01((view.x - std::fabs(offset.x)) / size.x) : 1.0f);
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar()) {
        v->SetSize(size.y > 0 ? Mathf::Clamp01((view.y - std::fabs(offset.y)) / size.y) : 1.0f);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float size = m_ContentMax.x - m_ContentMin.x, view = m_ViewMax.x - m_ViewMin.x;
    // Nothing is hidden here, and dividing by the difference would be dividing by nearly zero, so
    // the answer is one end or the other.
    if (size <= view + 1e-4f) return m_ViewMin.x > m_ContentMin.x ? 1.0f : 0.0f;
    // View 0 to 100 with content -50 to 250: 50 of the 200 hidden units lie to the left, giving
    // 0.25.
    return (m_ViewMin.x - m_ContentMin.x) / (size - view);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float size = m_ContentMax.y - m_ContentMin.y, view = m_ViewMax.y - m_ViewMin.y;
    if (size <= view + 1e-4f) return m_ViewMin.y > m_ContentMin.y ? 1.0f : 0.0f;
    // 0 is the bottom of the content and 1 its top.
    return (m_ViewMin.y - m_ContentMin.y) / (size - view);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content();
    // A NaN or infinite value would spoil the anchored position for good.
    if (!c || !std::isfinite(value)) return;
    UpdateBounds();
    float hidden =
        (At(m_ContentMax, axis) - At(m_ContentMin, axis)) - (At(m_ViewMax, axis) - At(m_ViewMin, axis));
    // The inverse of the normalized position: 0.25 of 200 hidden units puts the content's lower
    // edge 50 before the view's. The value is not clamped here, so one outside 0 to 1 goes past
    // the edge.
    float wantMin = At(m_ViewMin, axis) - value * hidden;
    Vector2 pos = c->anchoredPosition();
    float next = At(pos, axis) + wantMin - At(m_ContentMin, axis);
    if (std::fabs(At(pos, axis) - next) > kSettle) {
        At(pos, axis) = next;
        c->SetAnchoredPosition(pos);
        // A position set directly ends coasting on that axis, or inertia would carry the content
        // on from it.
        At(m_Velocity, axis) = 0;
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& out) const {
    RectTransform* view = viewRect();
    return view && RectTransformUtility::ScreenPointToLocalPointInRectangle(view, e.position,
                                                                            e.pressEventCamera, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // Pressing stops a coasting content even if no drag follows.
    m_Velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !content()) return;
    UpdateBounds();
    // Pointer and content starts are kept together; OnDrag measures from them and adds up no
    // steps, so the content meets the pointer again after being held at an edge.
    if (!LocalCursor(e, m_PointerStart)) return;
    m_ContentStart = content()->anchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_Dragging || e.button != InputButton::Left || !isActiveAndEnabled() || !content()) return;
    Vector2 local;
    if (!LocalCursor(e, local)) return;
    UpdateBounds();
    Vector2 pos = m_ContentStart + (local - m_PointerStart);
    Vector2 offset = CalculateOffset(pos - content()->anchoredPosition());
    // First puts the content at the edge, then lets an elastic view out by the damped amount. For
    // an offset of -100 in a view of 100, subtracting -35.5 leaves it 35.5 past the edge.
    pos += offset;
    if (m_MovementType == MovementType::Elastic) {
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, m_ViewMax.x - m_ViewMin.x);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, m_ViewMax.y - m_ViewMin.y);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // The velocity is left alone, so LateUpdate carries the throw on.
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content()) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    delta.y = -delta.y;  // wheel up shows what is above
    if (m_Vertical && !m_Horizontal) {
        // With a single axis the stronger wheel direction drives it, so an ordinary vertical wheel
        // also moves a horizontal list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 pos = content()->anchoredPosition() + delta * m_ScrollSensitivity;
    // Only clamped movement is held back here; an elastic content may go over the edge and
    // LateUpdate springs it back.
    if (m_MovementType == MovementType::Clamped) pos += CalculateOffset(pos - content()->anchoredPosition());
    m_Scrolling = true;
    SetContentAnchoredPosition(pos);
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return m_HorizontalScrollbar.Get(this);
}

Scrollbar* ScrollRect::verticalScrollbar() const {
    return m_VerticalScrollbar.Get(this);
}

}  // namespace Engine
