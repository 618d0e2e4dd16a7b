#pragma once
// Keeps the interstitial ad state (InterAdSaveData), saved under "InterAdProxy". The thresholds
// are put back to their start-up values at every start; dates and counters persist.
#include <any>
#include <string>

#include "player/model/InterAdSaveData.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class InterAdProxy : public BaseProxy {
  public:
    explicit InterAdProxy(const std::string& proxyName, std::any data = std::any());

    InterAdSaveData& GetSaveData() { return ModelAs<InterAdSaveData>(); }

    // A level attempt that ended without a win: one more towards the next interstitial.
    void AddLevelPlayCount() {
        ++GetSaveData().failTime;
        Save();
    }

    // A store payment: the interstitial pause after a purchase counts from now on. Saved.
    void SetLastPurchaseTime(const DateTime& time) {
        GetSaveData().lastPurchaseTime = time;
        Save();
    }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
