#pragma once
// How the level dialogs fly currencies from a reward icon to a currency cell. The reward flight
// layer installs itself here at start-up; without it a flight lands at once. A flight only
// animates: callers grant before it starts.
#include <functional>

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class LevelRewardFlights {
  public:
    enum class Kind { Coin, Diamond, Money };
    using Fly = std::function<void(Kind, Engine::GameObject* from, Engine::GameObject* to, bool consume,
                                   bool sound, std::function<void()> landed)>;

    static inline Fly flyer;

    static void Start(Kind kind, Engine::GameObject* from, Engine::GameObject* to, bool consume, bool sound,
                      std::function<void()> landed) {
        if (flyer && from && to) {
            flyer(kind, from, to, consume, sound, std::move(landed));
            return;
        }
        if (landed) landed();
    }
};

}  // namespace DrelkGame
