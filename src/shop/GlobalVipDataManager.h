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

    // Start-up hook after the preload; the local form holds no VIP data to restore.
    void Init() { m_Initialized = true; }
    bool IsInitialized() const { return m_Initialized; }

    // Extra lives of the held VIP levels; 0 without VIP.
    int GetMaxLive() const { return 0; }
    // Whether the silver coin tip shows after ad rewards.
    bool ShowAdRewardSliverTip() const { return Enable; }

  private:
    bool m_Initialized = false;
};

}  // namespace DrelkGame
