#pragma once
// Alpha feedback of a button: fades to 0.7 while hovered, 0.6 while pressed; raises its own hover
// and press events (the click event fires on the press). Left button only.
#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"

namespace Engine {
class CanvasGroup;
}

namespace DrelkGame {

class CommonButton : public Engine::MonoBehaviour,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler {
  public:
    static constexpr float FadeTime = 0.3f;
    static constexpr float OnHoverAlpha = 0.7f;
    static constexpr float OnClickAlpha = 0.6f;

    Engine::Action<> m_OnHover, m_OnClick;  // design name

    bool WantsUpdates() const override { return false; }
    void Awake() override;
    void OnDisable() override;
    void OnPointerEnter(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

    Engine::CanvasGroup* canvasGroup() const { return m_CanvasGroup.get(); }

  private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace DrelkGame
