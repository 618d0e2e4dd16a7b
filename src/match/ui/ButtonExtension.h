#pragma once
// Tells a click, a double click and a long press apart on one object. The press and the wait for
// a second click are counted in fixed time steps, one a frame.
#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"

namespace DrelkGame::MatchGame::UI {

class ButtonExtension : public Engine::MonoBehaviour,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IPointerClickHandler {
  public:
    Engine::Action<> onClick;        // design name
    Engine::Action<> onDoubleClick;  // design name
    Engine::Action<> onPress;        // design name

    // design names
    float pressDurationTime = 1.0f;
    float doubleClickIntervalTime = 0.5f;
    // Raise onPress once per press instead of every frame past the press time.
    bool responseOnceByPress = false;

    void Reflect(Engine::FieldVisitor& v) override;
    void Update() override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
    void OnPointerExit(Engine::PointerEventData& e) override;
    void OnPointerClick(Engine::PointerEventData& e) override;

    bool isPressed() const { return m_Pressed; }
    bool longPressTriggered() const { return m_LongPress; }
    int clickCount() const { return m_ClickCount; }

  private:
    bool m_Pressed = false;
    bool m_LongPress = false;
    float m_PressTime = 0;
    int m_ClickCount = 0;
    float m_ClickTimer = 0;
};

}  // namespace DrelkGame::MatchGame::UI
