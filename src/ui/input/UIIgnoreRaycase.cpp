/*
 * Registers graphics with EasyInput on start and withdraws them on destruction, keeping its own
 * list so that removal does not depend on the hierarchy at that time.
 */
#include "ui/input/UIIgnoreRaycase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/input/EasyInput.h"

namespace DrelkGame {

void UIIgnoreRaycase::Start() {
    EasyInput* input = EasyInput::Instance();
    // This runs once, so graphics added below the object later are not registered.
    for (Engine::Graphic* g : GetComponentsInChildren<Engine::Graphic>(true)) {
        graphics.emplace_back(g->gameObject());
        if (input) input->AddIgnoreUI(g->gameObject());
    }
}

void UIIgnoreRaycase::OnDestroy() {
    EasyInput* input = EasyInput::Instance();
    if (!input) return;
    for (auto& g : graphics) input->RemoveIgnoreUI(g.raw());
    input->RemoveIgnoreUI(gameObject());
    graphics.clear();
}

}  // namespace DrelkGame
