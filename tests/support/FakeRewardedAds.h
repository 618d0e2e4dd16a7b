/*
 * Showing an ad only records the call and stores its callbacks; nothing is called back until the
 * test runs Pay or DeliverReward, which uses up the stored reward. Failure callbacks are kept but
 * never invoked here.
 */
#pragma once
// Rewarded ads that pay only when the test says the ad was watched: each show keeps the caller's
// reward and failure callbacks under its placement.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "player/lives/IRewardedAds.h"

class FakeRewardedAds : public DrelkGame::IRewardedAds {
  public:
    using DrelkGame::IRewardedAds::ShowRewardedAD;
    void ShowRewardedAD(const std::string& pm, DrelkGame::AdUnitCallback, DrelkGame::AdUnitCallback,
                        DrelkGame::AdUnitCallback, DrelkGame::AdRewardCallback rewardCallBack,
                        DrelkGame::AdFailCallback failCallBack, std::function<void()>,
                        bool RetryAdWhenNoCache, bool, bool) override {
        shown.push_back(pm);
        lastRetry = RetryAdWhenNoCache;
        last = pm;
        // A second show under the same placement replaces the callback still waiting there.
        pending[pm] = std::move(rewardCallBack);
        failing[pm] = std::move(failCallBack);
    }
    void ClearRewardCallback(const std::string& placement) override { pending.erase(placement); }
    bool HasCachedRewardedAd() const override { return cached; }

    void DeliverReward(const std::string& placement) {
        // Moved out and erased before the call, so a callback that shows the same placement again
        // keeps its new entry, and a second delivery pays nothing.
        auto reward = std::move(pending[placement]);
        pending.erase(placement);
        if (reward) reward("3f9a1c07d2b84e65", {"coins", 1});
    }
    // The last shown ad pays.
    void Pay() { DeliverReward(last); }
    bool HasReward(const std::string& placement) const {
        auto it = pending.find(placement);
        // An entry can hold an empty callback, which counts as no reward.
        return it != pending.end() && it->second;
    }

    std::vector<std::string> shown;
    std::string last;
    bool lastRetry = false;
    bool cached = true;
    std::map<std::string, DrelkGame::AdRewardCallback> pending;
    std::map<std::string, DrelkGame::AdFailCallback> failing;
};
