/*
 * Selection reads and changes go to whichever EventSystem is current; with none, the getter
 * returns null and the setter does nothing.
 */
#include "engine/events/EventInterfaces.h"

#include "engine/events/EventSystem.h"

namespace Engine {

GameObject* BaseEventData::selectedObject() const {
    EventSystem* es = EventSystem::current();
    return es ? es->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* g) const {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(g);
}

}  // namespace Engine
