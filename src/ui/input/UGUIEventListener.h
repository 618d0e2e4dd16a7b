#pragma once
// An event trigger with two callbacks set by code: one on click and one on press (`onEnter`,
// despite its name, runs on pointer down). Screens attach it to plain objects such as masks.
#include <functional>

#include "engine/events/EventTrigger.h"

namespace DrelkGame {

class UGUIEventListener : public Engine::EventTrigger {
  public:
    using Callback = std::function<void(Engine::GameObject*)>;
    Callback onClick;  // design name
    Callback onEnter;  // design name

    // The object's listener, added when it has none.
    static UGUIEventListener* Get(Engine::GameObject* go);

    void OnPointerClick(Engine::PointerEventData& e) override;
    void OnPointerDown(Engine::PointerEventData& e) override;
};

}  // namespace DrelkGame
