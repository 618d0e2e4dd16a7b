#pragma once
// The bottom bar of the decoration dialogs slides in from below; taking it away hides it at once.
#include "engine/coroutine/Coroutine.h"

namespace Engine {
class GameObject;
}

namespace DrelkGame {

struct DecorationBottomBar {
    static constexpr float kOutY = -200.0f;
    static constexpr float kDelaySeconds = 0.2f;
    static constexpr float kMoveSeconds = 0.3f;

    // Waits 0.2 s, puts the bar at the out position, shows it and moves it home over 0.3 s.
    static Engine::Coroutine SlideIn(Engine::GameObject* bar);
    // Puts the bar home, starts the move out and hides it at once.
    static void TakeAway(Engine::GameObject* bar);
};

}  // namespace DrelkGame
