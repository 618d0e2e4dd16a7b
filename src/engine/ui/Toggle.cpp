/*
 * Keeps an on/off value in step with its graphic and with the group it has joined. Clicks and
 * submits end in Set, which asks the group whether turning off is allowed, stores the value, has
 * the group turn the others off, fades the graphic and fires the callback. m_Group is the
 * configured reference, while m_Joined is the group whose list holds this toggle; JoinGroup alone
 * changes it.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/FieldVisitor.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::Reflect(FieldVisitor& v) {
    Selectable::Reflect(v);
    v.Field("isOn", m_IsOn);
    v.Enum("toggleTransition", m_ToggleTransition);
    m_Graphic.Reflect(v, "graphic", this);
    m_Group.Reflect(v, "group", this);
    // A toggle that is already live gets its new group and value applied here, without waiting for
    // the next OnEnable.
    if (v.reading() && isActiveAndEnabled()) {
        JoinGroup(group());
        PlayEffect(true);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group());
    if (m_IsOn)
        if (ToggleGroup* g = ActiveGroup()) g->NotifyToggleOn(this);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    // Only m_Joined is cleared; m_Group keeps its reference, so the next OnEnable joins again.
    JoinGroup(nullptr);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    JoinGroup(nullptr);
}

void Toggle::JoinGroup(ToggleGroup* g) {
    ToggleGroup* cur = m_Joined.get();
    if (cur == g) return;
    // Leaving the old group first keeps the toggle out of two lists at once.
    if (cur) cur->UnregisterToggle(this);
    m_Joined = g;
    if (g) g->RegisterToggle(this);
}

ToggleGroup* Toggle::ActiveGroup() const {
    ToggleGroup* g = m_Joined.get();
    return g && g->isActiveAndEnabled() && isActiveAndEnabled() ? g : nullptr;
}

void Toggle::SetGroup(ToggleGroup* g) {
    m_Group.Set(g);
    if (!isActiveAndEnabled()) return;
    JoinGroup(g);
    if (m_IsOn)
        if (ToggleGroup* ag = ActiveGroup()) ag->NotifyToggleOn(this);
}

void Toggle::SetGraphic(Graphic* g) {
    m_Graphic.Set(g);
    PlayEffect(true);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn) return;
    ToggleGroup* g = ActiveGroup();
    if (!on && g && !g->allowSwitchOff()) {
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) otherOn = true;
        if (!otherOn) return;  // the group keeps its last toggle on
    }
    // Stored before the group is told: when B replaces A, A's own Set(false) must already find B
    // on, or A would refuse as the last one.
    m_IsOn = on;
    if (on && g) g->NotifyToggleOn(this, notify);
    PlayEffect(!isActiveAndEnabled());
    if (notify) m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic();
    if (!g) return;
    bool now = instant || m_ToggleTransition == ToggleTransition::None;
    g->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, now ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnSubmit(BaseEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

ToggleGroup* Toggle::group() const {
    return m_Group.Get(this);
}

}  // namespace Engine
