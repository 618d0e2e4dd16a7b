#pragma once
// The ad manager: its start hook hooks the mediation service's rewarded-ad events and offers the
// rewarded ad to the player's dialogs. One rewarded ad runs at a time; a second request while one
// is pending replaces the first's reward and is paid by the ad already on its way. A rewarded-ad
// player set in code (tests, tools) takes the place of the mediation service: each placement's
// reward then waits for DeliverReward.
#include <cstdint>
#include <functional>
#include <map>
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
    // Whether a rewarded ad can show now (always with a player set in code).
    bool HasCachedRewardedAd() const;
    bool HasPendingReward() const { return static_cast<bool>(m_OnReward) || !m_Pending.empty(); }

    // Shows the rewarded ad of a placement instead of the mediation service; it calls
    // DeliverReward when the ad pays.
    std::function<void(const std::string& placement)> rewardedAdPlayer;
    bool bannerShown = false;
    // The ad of `placement` paid: its callback runs once.
    void DeliverReward(const std::string& placement);
    // A dialog that closes drops the reward it was waiting for.
    void ClearRewardCallback(const std::string& placement) override;
    bool HasRewardCallback(const std::string& placement) const;
    void HideBanner() { bannerShown = false; }
    void CheckLoadBanner() {}
    ~AdManager() override;

  private:
    void Show();

    const void* m_HookedTo = nullptr;
    bool m_WaitingForLoad = false;
    bool m_Showing = false;  // from a show until the ad is hidden or fails to display
    std::string m_Placement;
    std::function<void()> m_OnReward;
    std::map<std::string, std::function<void()>> m_Pending;  // by placement, with a player set
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    uint64_t m_Loaded = 0, m_Reward = 0, m_Hidden = 0, m_DisplayFailed = 0, m_LoadFailed = 0;
};

}  // namespace DrelkGame
