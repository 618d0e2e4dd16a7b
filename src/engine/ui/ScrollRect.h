#pragma once
// Scrolls a content rect inside a viewport by dragging, the mouse wheel, scrollbars or code.
// Movement types: Unrestricted (the content goes anywhere), Elastic (it can be pulled past the
// edges with growing resistance and springs back, taking about `elasticity` seconds), Clamped (it
// stops at the edges). After a drag the content keeps the drag's velocity, slowing by
// decelerationRate per second, when inertia is on. Motion runs in LateUpdate on unscaled time.
//
// Normalized positions: 0 is the left / bottom edge of the content in view, 1 the right / top.
// A content smaller than the viewport counts as the viewport's size, placed by its pivot.
// onValueChanged gets the normalized position after any frame in which the content moved.
#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/events/EventInterfaces.h"
#include "engine/ui/PathRef.h"

namespace Engine {

class Scrollbar;

class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    RectTransform* content() const { return m_Content.Get(this); }
    void SetContent(RectTransform* r);
    // The viewport as set; viewRect() falls back to the scroll rect's own rect.
    RectTransform* viewport() const { return m_Viewport.Get(this); }
    void SetViewport(RectTransform* r);
    RectTransform* viewRect() const;
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType t) { m_MovementType = t; }
    float elasticity() const { return m_Elasticity; }
    void SetElasticity(float e) { m_Elasticity = e; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool on) { m_Inertia = on; }
    float decelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float r) { m_DecelerationRate = r; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float s) { m_ScrollSensitivity = s; }
    Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* s);

    // Content units per second.
    Vector2 velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = {}; }
    bool isDragging() const { return m_Dragging; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }
    Action<Vector2>& onValueChanged() { return m_OnValueChanged; }

    // Bounds in the view rect's space, as of the last update.
    Rect viewBounds() const { return Rect::MinMax(m_ViewMin.x, m_ViewMin.y, m_ViewMax.x, m_ViewMax.y); }
    Rect contentBounds() const {
        return Rect::MinMax(m_ContentMin.x, m_ContentMin.y, m_ContentMax.x, m_ContentMax.y);
    }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    // How far an overshoot of `overStretching` shows when pulled elastically in a view of `viewSize`.
    static float RubberDelta(float overStretching, float viewSize);

  private:
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    void SetNormalized(float v, int axis);
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    bool LocalCursor(const PointerEventData& e, Vector2& out) const;
    void ListenScrollbars(bool on);

    PathRef<RectTransform> m_Content, m_Viewport;
    PathRef<Scrollbar> m_HorizontalScrollbar, m_VerticalScrollbar;
    bool m_Horizontal = true, m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;

    Vector2 m_Velocity;
    bool m_Dragging = false, m_Scrolling = false;
    Vector2 m_PointerStart, m_ContentStart;
    mutable Vector2 m_ViewMin, m_ViewMax, m_ContentMin, m_ContentMax;
    Vector2 m_PrevPosition, m_PrevViewMin, m_PrevViewMax, m_PrevContentMin, m_PrevContentMax;
    bool m_HasPrev = false;
    Action<Vector2> m_OnValueChanged;
    Ref<Scrollbar> m_ListenedH, m_ListenedV;
    uint64_t m_HandleH = 0, m_HandleV = 0;
};

}  // namespace Engine
