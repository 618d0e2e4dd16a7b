#pragma once
// The diamond price of each purchase-locked task skin, fixed when the skin is locked, and the count
// of unlocks paid with diamonds. Saved under "LockTaskDiamondProxy" after every change.
#include <any>
#include <cstdint>
#include <string>

#include "player/model/LockTaskDiamondProxyModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class LockTaskDiamondProxy : public BaseProxy {
  public:
    // The price when no configuration band fits, or the stored one does not read.
    static constexpr int32_t DefaultPrice = 200;

    // Reads the stored model, or creates a new one (LockTaskTimes 1) and saves it at once.
    explicit LockTaskDiamondProxy(const std::string& proxyName = std::string(), std::any data = std::any());

    LockTaskDiamondProxyModel& Model() { return ModelAs<LockTaskDiamondProxyModel>(); }

    void OnRegister() override {}
    bool Save() override;

    void SetServerData(const TasksDiamondConfigModel& model);
    void SaveData();
    void CacheDiamondData(int32_t skinId, int32_t diamondCount);
    void ClearCacheUnlockDiamondCount(int32_t skinId);
    // Fixes the skin's price from the current unlock count.
    void CacheUnlockDiamondCount(int32_t SkinId);
    // The stored price; DefaultPrice when none is stored, it does not read, or it is below 1.
    int32_t GetLockTaskDiamondCount(int32_t SkinId);
    // Logs the current count, then counts one more diamond unlock.
    void AddLockTaskTimes();

  private:
    int32_t CurrentPrice();
};

}  // namespace DrelkGame
