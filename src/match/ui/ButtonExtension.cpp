/*
 * Pointer handlers just record flags and counts; Update turns these into events. A press starts
 * the clock that Update advances, and release or exit stops it. A click adds to a count that
 * Update holds until the double-click wait is over, then reports once. m_LongPress joins the two
 * halves: Update sets it, and the click handler uses it to swallow the release.
 */
#include "match/ui/ButtonExtension.h"

#include "engine/core/FieldVisitor.h"
#include "engine/time/Time.h"

namespace DrelkGame::MatchGame::UI {

void ButtonExtension::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("pressDurationTime", pressDurationTime);
    v.Field("doubleClickIntervalTime", doubleClickIntervalTime);
    v.Field("responseOnceByPress", responseOnceByPress);
}

void ButtonExtension::OnPointerDown(Engine::PointerEventData&) {
    m_Pressed = true;
    m_PressTime = 0;
}

void ButtonExtension::OnPointerUp(Engine::PointerEventData&) {
    m_Pressed = false;
}

void ButtonExtension::OnPointerExit(Engine::PointerEventData&) {
    m_Pressed = false;
    m_LongPress = false;
}

void ButtonExtension::OnPointerClick(Engine::PointerEventData&) {
    // The release that ends a long press is not a click.
    if (m_LongPress) {
        m_LongPress = false;
        return;
    }
    ++m_ClickCount;
}

void ButtonExtension::Update() {
    const float step = Engine::Time::fixedDeltaTime();
    if (m_Pressed) {
        if (responseOnceByPress && m_LongPress) return;
        m_PressTime += step;
        // Strictly greater: with a limit of 1.0 and steps of 0.25, the fifth frame fires, not the
        // fourth.
        if (m_PressTime > pressDurationTime) {
            m_LongPress = true;
            onPress.Invoke();
        }
    }
    if (m_ClickCount < 1) return;
    // Later clicks do not restart this wait; three clicks inside it still give one onDoubleClick.
    m_ClickTimer += step;
    if (m_ClickTimer < doubleClickIntervalTime) return;
    const int count = m_ClickCount;
    m_ClickCount = 0;
    m_ClickTimer = 0;
    if (count == 1)
        onClick.Invoke();
    else
        onDoubleClick.Invoke();
}

}  // namespace DrelkGame::MatchGame::UI
