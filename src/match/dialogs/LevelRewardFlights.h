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
    // `arrived` runs as each icon reaches the target (its argument: how many arrived before it);
    // `arrivals` is how many icons the flight flies.
    using Arrived = std::function<void(int arrivedBefore, int arrivals)>;
    using Fly = std::function<void(Kind, Engine::GameObject* from, Engine::GameObject* to, bool consume,
                                   bool sound, std::function<void()> landed, Arrived arrived)>;

    static inline Fly flyer;

    static void Start(Kind kind, Engine::GameObject* from, Engine::GameObject* to, bool consume, bool sound,
                      std::function<void()> landed, Arrived arrived = {}) {
        if (flyer && from && to) {
            flyer(kind, from, to, consume, sound, std::move(landed), std::move(arrived));
            return;
        }
        if (arrived) arrived(0, 1);
        if (landed) landed();
    }
};

}  // namespace DrelkGame
