/*
 * Walks the scene objects and reports as JSON the ones that take clicks. TakesClicks picks the
 * candidates, the canvas gives each one a screen rect, and Reaches asks the current event system,
 * by a raycast at the rect's centre, whether the press would really get there.
 */
#include "app/driver/TapTargets.h"

#include <algorithm>
#include <vector>

#include "app/driver/Reports.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/events/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace DrelkGame {
using nlohmann::json;

namespace {
// One Selectable that is not interactable rules the whole object out, even when another component
// on it handles clicks. Disabled components count neither way.
bool TakesClicks(Engine::GameObject* go) {
    bool handles = false;
    for (auto& c : go->components()) {
        if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
        if (auto* s = dynamic_cast<Engine::Selectable*>(c.get()); s && !s->IsInteractable()) return false;
        if (dynamic_cast<Engine::IPointerClickHandler*>(c.get())) handles = true;
    }
    return handles;
}

std::string FirstText(Engine::GameObject* go) {
    std::string text;
    go->ForEachInTree(
        [&](Engine::GameObject* g) {
            // The first text found in the walk wins; once it is set, later objects are not asked.
            if (text.empty()) text = DisplayedText(g);
        },
        false);
    return text;
}

// Whether a press at `p` lands on `go`: the first hit's click receiver is `go`.
bool Reaches(Engine::GameObject* go, Engine::Vector2 p) {
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return false;
    Engine::PointerEventData data;
    data.position = p;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    // Only the front hit counts: an object further down the list is covered, and a press there
    // goes to the front hit's receiver or to nobody.
    if (hits.empty() || !hits.front().isValid()) return false;
    return Engine::ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(
               hits.front().gameObject.get()) == go;
}
}  // namespace

json TapTargetsReport() {
    json buttons = json::array();
    const Engine::Rect screen(0, 0, float(Engine::Screen::width()), float(Engine::Screen::height()));
    for (Engine::Scene* s : Engine::SceneManager::AllScenes())
        for (auto* root : s->GetRootGameObjects())
            root->ForEachInTree(
                [&](Engine::GameObject* g) {
                    if (!TakesClicks(g)) return;
                    Engine::Rect r;
                    if (!Engine::RectTransformUtility::CanvasScreenRect(g, r) || r.width < 1 || r.height < 1)
                        return;
                    const Engine::Vector2 mid{r.x + r.width / 2, r.y + r.height / 2};
                    const bool onScreen = screen.Contains(mid);
                    // The corner is cut to whole pixels and the size is rounded: x 10.7 and width
                    // 99.6 become 10 and 100. A centre off the screen is no hit, and no raycast is
                    // made for it.
                    buttons.push_back(
                        {{"path", g->Path()},
                         {"text", FirstText(g)},
                         {"rect", {int(r.x), int(r.y), int(r.width + 0.5f), int(r.height + 0.5f)}},
                         {"hit", onScreen && Reaches(g, mid)}});
                },
                false);
    return {{"buttons", buttons}};
}

}  // namespace DrelkGame
