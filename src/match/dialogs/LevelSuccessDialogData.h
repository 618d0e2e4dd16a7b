#pragma once
// The open record of the level success dialog (form 10087): what the won level pays and where each
// way out leads. The dialog keeps it and changes its counts.
#include <functional>

namespace DrelkGame {

class LevelSuccessDialogData {
  public:
    int levelNum = 0;
    // Coins to grant; the VIP coin bonus is added to it.
    int RewardCoinCount = 0;  // design name
    // Base diamonds; the extra diamonds join it at open and it is the base of the multiplier.
    int RewardDiamondCount = 0;  // design name
    int RewardMoneyCount = 0;    // design name
    int extraRewardDiamondCount = 0;
    int LeftStep = 0;  // design name
    int baseCoinCount = 0;
    bool bonusLevel = false;
    // After the dialog closes by its next button.
    std::function<void()> NextCloseAction;  // design name
    // After it closes by its back or tap-to-get button.
    std::function<void()> BackCloseAction;  // design name
};

}  // namespace DrelkGame
