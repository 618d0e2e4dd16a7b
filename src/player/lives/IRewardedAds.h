#pragma once
// Rewarded ads as the game's dialogs see them. The ad manager lives in the ads area above the
// player's; it installs itself here at start-up. Without it no ad can be shown and nothing is paid.
#include <functional>
#include <string>

#include "services/ads/AdTypes.h"

namespace DrelkGame {

using AdUnitCallback = std::function<void(const std::string& adUnitId)>;
using AdRewardCallback = std::function<void(const std::string& adUnitId, const Services::AdReward& reward)>;
using AdFailCallback = std::function<void(const std::string& adUnitId, int code)>;

class IRewardedAds {
  public:
    virtual ~IRewardedAds() = default;
    // Shows a rewarded ad of placement `pm`. The reward callback runs on the main thread when the
    // player has earned the reward; what it grants reaches the disk in the same write as the end
    // of the ad's show record. Any callback may be empty.
    // design names
    virtual void ShowRewardedAD(const std::string& pm, AdUnitCallback shownCallBack,
                                AdUnitCallback clickCallBack, AdUnitCallback closeCallBack,
                                AdRewardCallback rewardCallBack, AdFailCallback failCallBack,
                                std::function<void()> timestampTooShortCallBack, bool RetryAdWhenNoCache,
                                bool checkTimeTooShort, bool fromRerty) = 0;
    // A dialog that goes away drops the reward it was still waiting for under `adkey`.
    virtual void ClearRewardCallback(const std::string& adkey) = 0;
    // A rewarded ad is loaded and ready to show.
    virtual bool HasCachedRewardedAd() const = 0;

    // The usual call of an offer: only the reward and the failure matter to it.
    void ShowRewardedAD(const std::string& pm, AdRewardCallback rewardCallBack,
                        bool RetryAdWhenNoCache = true, AdFailCallback failCallBack = nullptr) {
        ShowRewardedAD(pm, nullptr, nullptr, nullptr, std::move(rewardCallBack), std::move(failCallBack),
                       nullptr, RetryAdWhenNoCache, true, false);
    }

    static IRewardedAds* Current() { return Slot(); }
    static void Install(IRewardedAds* ads) { Slot() = ads; }

  private:
    static IRewardedAds*& Slot() {
        static IRewardedAds* current = nullptr;
        return current;
    }
};

}  // namespace DrelkGame
