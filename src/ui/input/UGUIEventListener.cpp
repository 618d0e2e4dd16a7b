/*
 * Offers plain callbacks for click and press on an object. Get finds or adds the listener, so
 * repeated calls share one, and setting a callback replaces the earlier one.
 */
#include "ui/input/UGUIEventListener.h"

#include "engine/core/GameObject.h"

namespace DrelkGame {

UGUIEventListener* UGUIEventListener::Get(Engine::GameObject* go) {
    if (!go) return nullptr;
    auto* listener = go->GetComponent<UGUIEventListener>();
    return listener ? listener : go->AddComponent<UGUIEventListener>();
}

void UGUIEventListener::OnPointerClick(Engine::PointerEventData& e) {
    // The base handler runs before the callback, which keeps the trigger's own handling.
    EventTrigger::OnPointerClick(e);
    if (onClick) onClick(gameObject());
}

void UGUIEventListener::OnPointerDown(Engine::PointerEventData& e) {
    EventTrigger::OnPointerDown(e);
    if (onEnter) onEnter(gameObject());
}

}  // namespace DrelkGame
