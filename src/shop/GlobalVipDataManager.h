#pragma once
// The VIP club as far as the player state reads it, in its small local form until the purchases
// and VIP club code exists: no VIP level is held, so there are no extra lives and no silver-coin
// bonus for ads.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class GlobalVipDataManager : public Singleton<GlobalVipDataManager> {
  public:
    // VIP features on.
    bool Enable = false;
    bool hasDiamondVip = false;

    // Extra lives of the held VIP levels; 0 without VIP.
    int GetMaxLive() const { return 0; }
    // Whether the silver coin tip shows after ad rewards.
    bool ShowAdRewardSliverTip() const { return Enable; }
};

}  // namespace DrelkGame
