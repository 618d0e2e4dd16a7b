#pragma once
// The ad manager: its start hook hooks the mediation service's rewarded-ad events and offers the
// rewarded ad to the player's dialogs. One rewarded ad runs at a time; a second request while one
// is pending replaces the first's reward.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundations/singleton/Singleton.h"
#include "player/lives/IRewardedAds.h"

namespace DrelkGame {

class AdManager : public Singleton<AdManager>, public IRewardedAds {
  public:
    static constexpr const char* kRewardedAdUnit = "rewarded_main";

    void Init();
    void ShowRewardedAD(const std::string& placement, std::function<void()> onReward,
                        bool retryWhenNotCached = true) override;
    bool HasPendingReward() const { return static_cast<bool>(m_OnReward); }
    void ClearRewardCallback(const std::string& placement) override;
    bool bannerShown = false;
    bool HasRewardCallback(const std::string& placement) const;
    void HideBanner() { bannerShown = false; }
    void CheckLoadBanner() {}
    ~AdManager() override;

  private:
    void Show();

    const void* m_HookedTo = nullptr;
    bool m_WaitingForLoad = false;
    std::string m_Placement;
    std::function<void()> m_OnReward;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    uint64_t m_Loaded = 0, m_Reward = 0, m_Hidden = 0, m_DisplayFailed = 0, m_LoadFailed = 0;
};

}  // namespace DrelkGame
