#pragma once
// A handle that slides along a track: value 0..1 is its place, size 0..1 its share of the track,
// numberOfSteps (> 1) snaps the value to that many positions. Dragging moves it; a press on the
// track beside the handle pages by one handle size. onValueChanged fires only on change.
#include "engine/core/Action.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return m_Size; }
    void SetSize(float s);
    int numberOfSteps() const { return m_NumberOfSteps; }
    void SetNumberOfSteps(int n);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction d);
    RectTransform* handleRect() const { return m_HandleRect.Get(this); }
    void SetHandleRect(RectTransform* r);
    Action<float>& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

  private:
    void Set(float v, bool notify);
    float Stepped(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    bool MayDrag(const PointerEventData& e) const;
    RectTransform* track() const;
    int axis() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }

    PathRef<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_Value = 0, m_Size = 0.2f;
    int m_NumberOfSteps = 0;
    Vector2 m_Offset;
    Action<float> m_OnValueChanged;
};

}  // namespace Engine
