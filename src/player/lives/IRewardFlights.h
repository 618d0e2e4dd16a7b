#pragma once
// The reward flights as the player's own dialogs see them. The flight layer lives in the UI area
// above the player's; it installs itself here at start-up. Without it the player's dialogs complete
// their flights at once.
#include <functional>

namespace Engine {
class GameObject;
}

namespace DrelkGame {

class IRewardFlights {
  public:
    virtual ~IRewardFlights() = default;
    // Diamond icons from `from` to `to`; false (and nothing called) when no flight could start.
    virtual bool ShowDiamond(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                             std::function<void()> completion, bool sound, float moveOffset) = 0;
    // The silver coin gain pop-up of the component on `host`; false when `host` carries none.
    virtual bool ShowSliverCoinGain(Engine::GameObject* host, int count) = 0;

    static IRewardFlights* Current() { return Slot(); }
    static void Install(IRewardFlights* flights) { Slot() = flights; }

  private:
    static IRewardFlights*& Slot() {
        static IRewardFlights* current = nullptr;
        return current;
    }
};

}  // namespace DrelkGame
