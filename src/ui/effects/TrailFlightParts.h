#pragma once
// What the flight layer's files share: a target lifted above the flying icons while they land, and
// the clean-up of copies that may already be gone.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/effects/TrailPlayUI.h"
#include "ui/effects/UIDepth.h"

namespace DrelkGame::TrailFlightParts {

inline void DestroyIfAlive(const Engine::Ref<Engine::GameObject>& obj) {
    if (obj) Engine::Object::Destroy(obj.get());
}

// Lifts a target above the flying icons' form while they land, and puts it back.
struct DepthLift {
    Engine::Ref<UIDepth> depth;
    int originOrder = 0;
    void Raise() {
        if (!depth) return;
        originOrder = depth->order;
        depth->order = TrailPlayUI::LiftedOrder;
        depth->Refresh();
    }
    void Restore() {
        if (!depth) return;
        depth->order = originOrder;
        depth->Refresh();
    }
};

}  // namespace DrelkGame::TrailFlightParts
