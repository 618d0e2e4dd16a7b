#pragma once
// Keeps the interstitial ad state (InterAdSaveData), saved under "InterAdProxy". The thresholds
// are put back to their start-up values at every start, then remote values apply; dates, counters
// and the guide flag persist. Each change saves at once.
#include <any>
#include <string>

#include "player/model/AdInterConfigModel.h"
#include "player/model/InterAdSaveData.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class InterAdProxy : public BaseProxy {
  public:
    explicit InterAdProxy(const std::string& proxyName, std::any data = std::any());

    InterAdSaveData& GetSaveData() { return ModelAs<InterAdSaveData>(); }

    // Takes the Android block's values that are not -1; saves (also without a block).
    void ApplyRemoteConfig(const AdInterConfigModel* adInterConfig);
    void ApplyRemoteConfig(const AdInterConfigModel& adInterConfig) { ApplyRemoteConfig(&adInterConfig); }

    void SetLastInterTime(const DateTime& time) {
        GetSaveData().lastInterTime = time;
        Save();
    }
    void SetLastRewardAdTime(const DateTime& time) {
        GetSaveData().lastRewardAdTime = time;
        Save();
    }
    // A store payment: the interstitial pause after a purchase counts from now on. Saved.
    void SetLastPurchaseTime(const DateTime& time) {
        GetSaveData().lastPurchaseTime = time;
        Save();
    }
    void SetTodayInterCount(int32_t times) {
        GetSaveData().todayInterCount = times;
        Save();
    }
    void SetInterAdGuideShown(bool show) {
        GetSaveData().hasShownInterAdGuide = show;
        Save();
    }
    // A level attempt that ended without a win: one more towards the next interstitial.
    void AddLevelPlayCount() {
        ++GetSaveData().failTime;
        Save();
    }
    void ResetFailTime() {
        GetSaveData().failTime = 0;
        Save();
    }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
