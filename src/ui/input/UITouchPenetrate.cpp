/*
 * Repeats the raycast for a click and runs the click handler on the other objects hit, skipping
 * the one the event already names as its hit.
 */
#include "ui/input/UITouchPenetrate.h"

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"

namespace DrelkGame {

void UITouchPenetrate::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("PenetrateOneLayer", PenetrateOneLayer);
}

// The template's body stands here and not in the header, so other source files cannot instantiate
// it.
template <class Handler, class F>
void UITouchPenetrate::PassEvent(Engine::PointerEventData& data, F&& function) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    Engine::GameObject* taker = data.pointerCurrentRaycast.gameObject.get();
    for (const Engine::RaycastResult& hit : hits) {
        Engine::GameObject* target = hit.gameObject.get();
        if (!target || target == taker) continue;
        Engine::ExecuteEvents::Execute<Handler>(target, function);
        // The first other hit ends the loop whether or not it handles the event, since the result
        // of Execute is not looked at.
        if (PenetrateOneLayer) break;
    }
}

void UITouchPenetrate::OnPointerClick(Engine::PointerEventData& eventData) {
    PassEvent<Engine::IPointerClickHandler>(
        eventData, [&eventData](Engine::IPointerClickHandler& h) { h.OnPointerClick(eventData); });
}

}  // namespace DrelkGame
