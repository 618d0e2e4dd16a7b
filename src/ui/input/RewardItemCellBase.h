#pragma once
// One reward cell as a row of cells sees it; the home page's reward cell is the one the game uses.
#include "engine/core/MonoBehaviour.h"

namespace DrelkGame {

class RewardItem;

class RewardItemCellBase : public Engine::MonoBehaviour {
  public:
    // Shows the reward (nothing without one); with hasGlow the icon's glow is made again.
    virtual void Refresh(const RewardItem* itemData, bool hasGlow) = 0;
};

}  // namespace DrelkGame
