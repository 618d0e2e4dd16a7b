#pragma once
// The ad manager, in its small form until the ads code exists. A rewarded ad request keeps its
// reward callback under its placement until the ad pays (DeliverReward) or the caller drops it;
// the ad player that shows the ad comes with the ads code, and without one no ad can be shown.
#include <functional>
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "foundations/singleton/Singleton.h"

namespace DrelkGame {

class AdManager : public Singleton<AdManager> {
  public:
    // Shows the rewarded ad of a placement; it calls DeliverReward when the ad pays.
    std::function<void(const std::string& placement)> rewardedAdPlayer;
    bool bannerShown = false;

    void Init() {}

    void ShowRewardedAD(const std::string& placement, std::function<void()> onReward,
                        bool retryWhenNotCached = true, bool checkTooShort = true, bool isRetry = false) {
        (void)retryWhenNotCached;
        (void)checkTooShort;
        (void)isRetry;
        m_Pending[placement] = std::move(onReward);
        if (rewardedAdPlayer) {
            rewardedAdPlayer(placement);
            return;
        }
        Engine::Log::Warning(Engine::Str("AdManager: no rewarded ad can be shown for \"", placement, "\""));
    }
    // The ad of `placement` paid: its callback runs once.
    void DeliverReward(const std::string& placement) {
        auto it = m_Pending.find(placement);
        if (it == m_Pending.end()) return;
        auto reward = std::move(it->second);
        m_Pending.erase(it);
        if (reward) reward();
    }
    void ClearRewardCallback(const std::string& placement) { m_Pending.erase(placement); }
    bool HasRewardCallback(const std::string& placement) const { return m_Pending.count(placement) > 0; }
    void HideBanner() { bannerShown = false; }
    void CheckLoadBanner() {}

  private:
    std::map<std::string, std::function<void()>> m_Pending;
};

}  // namespace DrelkGame
