#pragma once
// Tells single, double and triple clicks on one UI object apart: at least one click at once, a
// single or double click once `timeLimit` of game time passed without another, a triple click at
// once.
#include "engine/core/Action.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/events/EventInterfaces.h"

namespace DrelkGame {

class ClickController : public Engine::MonoBehaviour {
  public:
    float timeLimit = 0.25f;                                 // design name
    Engine::InputButton button = Engine::InputButton::Left;  // design name

    Engine::Action<> onAtLeastOneClick, onSingleClick, onDoubleClick, onTripleClick;  // design name

    void Reflect(Engine::FieldVisitor& v) override;
    bool WantsUpdates() const override { return false; }
    void Start() override;

    void onClick(Engine::PointerEventData& eventData);  // design name
    int clickCount() const { return m_ClickCount; }     // design name

  private:
    Engine::Coroutine Delayed(Engine::Action<>* event);
    int m_ClickCount = 0;
    Engine::CoroutineHandle m_Pending;
    bool m_HasPending = false;
};

}  // namespace DrelkGame
