/*
 * Follows the first touch each frame and tells the registered listeners about presses, clicks and
 * releases on the scene. Update asks TouchOnScene, which lets a touch over UI through only if
 * TopHitIgnored finds the front hit on the ignore list. pressAccepted carries the answer from the
 * start of a touch to its end. Listeners are kept as bare pointers, so they must unregister before
 * they are destroyed.
 */
#include "ui/input/EasyInput.h"

#include <algorithm>

#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "framework/core/Components.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIGroup.h"

namespace DrelkGame {

void EasyInput::Register(IEasyInputListener* listener) {
    // Null and repeated listeners are dropped, so each is called once per event and one UnRegister
    // removes it.
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void EasyInput::UnRegister(IEasyInputListener* listener) {
    auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end()) listeners.erase(it);
}

void EasyInput::AddIgnoreUI(Engine::GameObject* ui) {
    if (ui && !ignoredObjects.count(ui)) ignoredObjects[ui] = true;
}

void EasyInput::RemoveIgnoreUI(Engine::GameObject* ui) {
    ignoredObjects.erase(ui);
}

bool EasyInput::IsIgnored(Engine::GameObject* ui) const {
    // Being in the map is what counts; the stored bool is not read.
    return ignoredObjects.count(ui) > 0;
}

bool EasyInput::TopHitIgnored() const {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return false;
    Engine::PointerEventData data;
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    data.position = Engine::Input::touchCount() > 0 ? Engine::Input::GetTouch(0).position
                                                    : Engine::Vector2(mouse.x, mouse.y);
    static std::vector<Engine::RaycastResult> hits;  // borrowed every touch, never reallocated
    hits.clear();
    events->RaycastAll(data, hits);
    // Only the front hit decides, so an ignored object behind another one doesn't count. No hit at
    // all reads as ignored.
    const bool ignored = hits.empty() || IsIgnored(hits.front().gameObject.get());
    // Emptied after the answer is taken, so the static list keeps no hits between calls.
    hits.clear();
    return ignored;
}

bool EasyInput::TouchOnScene() const {
    auto* ui = Framework::Components::Get<Framework::UIComponent>();
    Framework::UIGroup* group = ui ? ui->GetUIGroup(SceneGroup) : nullptr;
    Engine::EventSystem* events = Engine::EventSystem::current();
    const int finger = Engine::Input::touchCount() > 0 ? Engine::Input::GetTouch(0).fingerId : -1;
    if (!events || !events->IsPointerOverGameObject(finger)) return true;
    // Without the scene's group, a touch over UI never counts as on the scene, even on an ignored
    // object.
    return TopHitIgnored() && group && group->UIFormCount() <= 1;
}

void EasyInput::Update() {
    if (Engine::Input::touchCount() == 0) return;
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    // Listeners are called by index over the live list: one that leaves or joins meanwhile
    // changes which later ones are reached.
    if (touch.phase == Engine::TouchPhase::Began && TouchOnScene()) {
        pressAccepted = true;
        for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnPress();
    }
    if (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled) {
        // The scene test is repeated here, so a touch that began on the scene but ends on a
        // blocking UI object gives no click.
        if (TouchOnScene() && pressAccepted)
            for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnClick();
        pressAccepted = false;
        // Comes after OnClick and doesn't depend on pressAccepted, so a listener can get OnRelease
        // without an earlier OnPress.
        for (size_t i = 0; i < listeners.size(); ++i) listeners[i]->OnRelease();
    }
}

}  // namespace DrelkGame
