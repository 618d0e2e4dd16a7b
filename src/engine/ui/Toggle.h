#pragma once
// An on/off selectable. A click flips it; onValueChanged fires only when the value really changes.
// In a ToggleGroup, turning one on turns the others off, and the last one on cannot be turned off
// unless the group allows switching off. The graphic (a checkmark) shows while on, faded or at once.
#include "engine/core/Action.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    enum class ToggleTransition { None = 0, Fade = 1 };

    void Reflect(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Action<bool>& onValueChanged() { return m_OnValueChanged; }

    ToggleTransition toggleTransition() const { return m_ToggleTransition; }
    void SetToggleTransition(ToggleTransition t) { m_ToggleTransition = t; }
    Graphic* graphic() const { return m_Graphic.Get(this); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void PlayEffect(bool instant);
    ToggleGroup* ActiveGroup() const;
    void JoinGroup(ToggleGroup* g);

    bool m_IsOn = true;
    ToggleTransition m_ToggleTransition = ToggleTransition::Fade;
    PathRef<Graphic> m_Graphic;
    PathRef<ToggleGroup> m_Group;
    Ref<ToggleGroup> m_Joined;
    Action<bool> m_OnValueChanged;
};

}  // namespace Engine
