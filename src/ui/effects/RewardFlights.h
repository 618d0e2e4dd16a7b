#pragma once
// The flight layer behind the player's dialogs (IRewardFlights): installed once at start-up.
#include "player/lives/IRewardFlights.h"

namespace DrelkGame {

class RewardFlights : public IRewardFlights {
  public:
    bool ShowDiamond(Engine::GameObject* from, Engine::GameObject* to, bool consume,
                     std::function<void()> completion, bool sound, float moveOffset) override;
    bool ShowSliverCoinGain(Engine::GameObject* host, int count) override;

    static void Install();
};

}  // namespace DrelkGame
