#pragma once
// The VIP club as the player state and the level screens read it, in its small local form until the
// VIP club code exists: no VIP level is held, so there are no extra lives, no bonus rates and no
// silver-coin bonus for ads. The purchase records are the purchase manager's.
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class GlobalVipDataManager : public Singleton<GlobalVipDataManager> {
  public:
    // VIP features on.
    bool Enable = false;         // design name
    bool hasDiamondVip = false;  // design name
    bool hasOldVip = false;
    bool hasGoldVip = false;
    // Bonus rates of the held VIP levels on level rewards (0.2 adds a fifth).
    float coinBonusRate = 0.0f;     // design name
    float diamondBonusRate = 0.0f;  // design name

    // Start-up hook after the preload; the local form holds no VIP data to restore.
    void Init() { m_Initialized = true; }
    bool IsInitialized() const { return m_Initialized; }

    // Extra lives of the held VIP levels; 0 without VIP.
    int GetMaxLive() const { return 0; }
    // Whether the silver coin tip shows after ad rewards.
    bool ShowAdRewardSliverTip() const { return Enable; }  // design name
    bool HasDiamondVip() const { return hasDiamondVip; }
    bool HasOldVip() const { return hasOldVip; }
    bool HasActiveGoldVip() const { return hasGoldVip; }
    float GetCoinBonusRate() const { return coinBonusRate; }
    float GetDiamondBonusRate() const { return diamondBonusRate; }

  private:
    bool m_Initialized = false;
};

}  // namespace DrelkGame
