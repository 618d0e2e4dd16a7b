/*
 * Drives the alpha of a CanvasGroup, found or added in Awake, from pointer events. Enter and exit
 * replace the running fade with a new one, while press and release set the alpha directly. The
 * handlers do nothing without a group.
 */
#include "ui/input/CommonButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/ui/UIExtension.h"

namespace DrelkGame {

void CommonButton::Awake() {
    auto* group = GetComponent<Engine::CanvasGroup>();
    m_CanvasGroup = group ? group : gameObject()->AddComponent<Engine::CanvasGroup>();
}

void CommonButton::OnDisable() {
    // A button hidden while hovered or pressed would otherwise come back dimmed.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(1);
}

void CommonButton::OnPointerEnter(Engine::PointerEventData& e) {
    if (e.button != Engine::InputButton::Left || !m_CanvasGroup) return;
    // Two fades at once would both write the alpha, so the old one ends first. This stops every
    // coroutine of this component.
    StopAllCoroutines();
    StartCoroutine(UIExtension::FadeToAlpha(m_CanvasGroup.get(), OnHoverAlpha, FadeTime));
    m_OnHover.Invoke();
}

void CommonButton::OnPointerExit(Engine::PointerEventData& e) {
    if (e.button != Engine::InputButton::Left || !m_CanvasGroup) return;
    StopAllCoroutines();
    StartCoroutine(UIExtension::FadeToAlpha(m_CanvasGroup.get(), 1.0f, FadeTime));
}

void CommonButton::OnPointerDown(Engine::PointerEventData& e) {
    if (e.button != Engine::InputButton::Left || !m_CanvasGroup) return;
    m_CanvasGroup->SetAlpha(OnClickAlpha);
    m_OnClick.Invoke();
}

void CommonButton::OnPointerUp(Engine::PointerEventData& e) {
    if (e.button != Engine::InputButton::Left || !m_CanvasGroup) return;
    m_CanvasGroup->SetAlpha(OnHoverAlpha);
}

}  // namespace DrelkGame
