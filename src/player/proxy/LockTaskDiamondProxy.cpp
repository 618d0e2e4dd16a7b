/*
 * Picks a diamond price from the server's bands by the number of unlocks so far, then stores it
 * per skin as text. Readers get the stored price, so new server data or a higher unlock count
 * leaves a price already stored as it was.
 */
#include "player/proxy/LockTaskDiamondProxy.h"

#include "foundations/io/CommandMessageLog.h"
#include "player/util/IntText.h"

namespace DrelkGame {

LockTaskDiamondProxy::LockTaskDiamondProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<LockTaskDiamondProxyModel>();
}

bool LockTaskDiamondProxy::Save() {
    return SaveModel<LockTaskDiamondProxyModel>();
}

void LockTaskDiamondProxy::SetServerData(const TasksDiamondConfigModel& model) {
    Model().ServerData = model;
    Save();
}

void LockTaskDiamondProxy::SaveData() {
    Save();
}

void LockTaskDiamondProxy::CacheDiamondData(int32_t skinId, int32_t diamondCount) {
    Model().LockTaskDiamondCacheData[std::to_string(skinId)] = std::to_string(diamondCount);
    Save();
}

void LockTaskDiamondProxy::ClearCacheUnlockDiamondCount(int32_t skinId) {
    Model().LockTaskDiamondCacheData.erase(std::to_string(skinId));
    Save();
}

// One empty band makes the whole configuration unusable and gives 200, even if another band fits.
// Otherwise the first fitting band with a price of at least 1 wins, both ends included: with bands
// 1 to 3 at 100 and 4 to 9 at 150, a count of 4 gives 150.
int32_t LockTaskDiamondProxy::CurrentPrice() {
    const LockTaskDiamondProxyModel& m = Model();
    if (!m.ServerData || !m.ServerData->story_task_prop || !m.ServerData->story_task_prop->config)
        return DefaultPrice;
    const auto& bands = *m.ServerData->story_task_prop->config;
    for (const auto& band : bands)
        if (!band) return DefaultPrice;
    for (const auto& band : bands)
        if (band->min <= m.LockTaskTimes && m.LockTaskTimes <= band->max && band->num >= 1) return band->num;
    return DefaultPrice;
}

void LockTaskDiamondProxy::CacheUnlockDiamondCount(int32_t SkinId) {
    CacheDiamondData(SkinId, CurrentPrice());
}

// Reads the stored text only and does not work out a price from the bands: "150" gives 150, while
// "0" or text that is no number gives 200.
int32_t LockTaskDiamondProxy::GetLockTaskDiamondCount(int32_t SkinId) {
    const auto& cache = Model().LockTaskDiamondCacheData;
    auto it = cache.find(std::to_string(SkinId));
    if (it == cache.end()) return DefaultPrice;
    std::optional<int32_t> price = IntText::ParseInt32(it->second);
    return price && *price >= 1 ? *price : DefaultPrice;
}

void LockTaskDiamondProxy::AddLockTaskTimes() {
    CommandMessageLog::AppendCommand("用砖石解锁任务次数 LockTaskTimes: " +
                                     std::to_string(Model().LockTaskTimes));
    ++Model().LockTaskTimes;
    Save();
}

}  // namespace DrelkGame
