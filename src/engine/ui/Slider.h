/*
 * Declares the slider's range, value and direction along with the pointer handlers that change
 * them. SetValue and SetValueWithoutNotify share the private Set and differ only in whether
 * onValueChanged is raised. axis() and reversed() split the direction into a coordinate and a
 * sense, so drawing and dragging need no case for each direction.
 */
#pragma once
// A value between min and max, set by dragging (or pressing on the bar, which jumps there). The
// fill rect's anchors (or a filled Image's amount) and the handle's anchors show it. onValueChanged
// fires only when the value changes.
#include "engine/core/Action.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;

    float value() const { return m_Value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    float minValue() const { return m_MinValue; }
    void SetMinValue(float v);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool on);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction d);
    RectTransform* fillRect() const { return m_FillRect.Get(this); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return m_HandleRect.Get(this); }
    void SetHandleRect(RectTransform* r);
    Action<float>& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // Turns the drag threshold off for this press, so that small movements can move the slider
    // too.
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

  private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& e);
    bool MayDrag(const PointerEventData& e) const;
    // 0 picks x and 1 picks y, as Along and SetAnchorsAlong expect.
    int axis() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
    }
    // Fractions are measured from the left or bottom, so the two directions that start at the
    // right or top use 1 - n.
    bool reversed() const {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }

    // Looked up relative to this slider by Get(this); the result is tested for null before use.
    PathRef<RectTransform> m_FillRect, m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0, m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    // From the handle's centre to the pointer at the moment of the press, zero after a press on
    // the bar. Both coordinates are kept, but UpdateDrag uses just the one along the axis.
    Vector2 m_Offset;
    Action<float> m_OnValueChanged;
};

}  // namespace Engine
