#pragma once
// Rewarded ads that only record what was asked: a test pays a placement's waiting reward by hand.
#include <map>
#include <string>
#include <vector>

#include "player/lives/IRewardedAds.h"

class FakeRewardedAds : public DrelkGame::IRewardedAds {
  public:
    FakeRewardedAds() { Install(this); }
    ~FakeRewardedAds() override { Install(nullptr); }

    using IRewardedAds::ShowRewardedAD;
    void ShowRewardedAD(const std::string& pm, DrelkGame::AdUnitCallback, DrelkGame::AdUnitCallback,
                        DrelkGame::AdUnitCallback, DrelkGame::AdRewardCallback rewardCallBack,
                        DrelkGame::AdFailCallback, std::function<void()>, bool, bool, bool) override {
        shown.push_back(pm);
        waiting[pm] = std::move(rewardCallBack);
    }
    void ClearRewardCallback(const std::string& adkey) override { waiting.erase(adkey); }
    bool HasCachedRewardedAd() const override { return true; }

    // The ad of `pm` paid: its waiting reward runs once.
    void Pay(const std::string& pm) {
        auto it = waiting.find(pm);
        if (it == waiting.end()) return;
        auto reward = std::move(it->second);
        waiting.erase(it);
        if (reward) reward("rewarded", {"coins", 1});
    }

    std::vector<std::string> shown;
    std::map<std::string, DrelkGame::AdRewardCallback> waiting;
};
