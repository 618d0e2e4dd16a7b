#pragma once
// One call of the rewarded show: its placement and the caller's callbacks, kept while the call
// waits for a load (its retry handlers hold it).
#include <functional>
#include <memory>
#include <string>

#include "player/lives/IRewardedAds.h"

namespace DrelkGame {

struct RewardedShowRequest {
    // design names
    std::string pm;
    AdUnitCallback shownCallBack;
    AdUnitCallback clickCallBack;
    AdUnitCallback closeCallBack;
    AdRewardCallback rewardCallBack;
    AdFailCallback failCallBack;
    std::function<void()> timestampTooShortCallBack;
    bool isLoading = false;

    // design names
    void OnRetryTimeout();
    void OnRetryLoaded(const std::string& adUnitId);
    void OnRetryLoadFailed(const std::string& adUnitId, int code);
};

}  // namespace DrelkGame
