/*
 * Works out one sorting order from the nearest canvas above plus `order`, then writes it either to
 * a canvas on this object or to the enabled renderers below. For example, a canvas at 100 with
 * `order` 5 gives 105.
 */
#include "ui/effects/UIDepth.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/world/WorldRenderer.h"

namespace DrelkGame {

void UIDepth::Reflect(Engine::FieldVisitor& v) {
    MonoBehaviour::Reflect(v);
    v.Field("order", order);
    v.Field("isUI", isUI);
}

void UIDepth::Refresh() {
    Engine::Canvas* above = nullptr;
    // The search starts at the parent, so the canvas this component adds to its own object is
    // never taken as the base.
    for (Engine::GameObject* g = gameObject()->parent(); g && !above; g = g->parent())
        above = g->GetComponent<Engine::Canvas>();
    const int target = (above ? above->sortingOrder() : 0) + order;
    if (isUI) {
        auto* canvas = GetComponent<Engine::Canvas>();
        if (!canvas) canvas = gameObject()->AddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(target);
    } else {
        // Disabled renderers keep their old order until a Refresh finds them enabled.
        for (Engine::WorldRenderer* r : GetComponentsInChildren<Engine::WorldRenderer>(false))
            if (r->enabled()) r->SetSortingOrder(target);
    }
    m_Refreshed = true;
}

void UIDepth::Enable(bool enable) {
    if (enable) {
        Refresh();
        return;
    }
    if (auto* canvas = GetComponent<Engine::Canvas>()) Engine::Object::DestroyImmediate(canvas);
}

}  // namespace DrelkGame
