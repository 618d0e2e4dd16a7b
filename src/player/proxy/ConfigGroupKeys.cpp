/*
 * Answers the questions about purchase-locked skins by passing them to the user record and the
 * diamond price proxy, and keeps no state of its own. Each of these calls looks its proxy up again
 * and copes with there being none.
 */
#include "player/proxy/ConfigGroupKeys.h"

#include <algorithm>

#include "player/proxy/LockTaskDiamondProxy.h"
#include "player/proxy/UserProxy.h"
#include "shell/proxy/ProxyManager.h"

namespace DrelkGame {

bool ConfigGroupKeys::IsIAPLockedItem(int32_t itemID) {
    auto user = ProxyManager::userProxy();
    if (!user) return false;
    const std::vector<int32_t>& locked = user->Model().IAPLockTaskItemIDList;
    return std::find(locked.begin(), locked.end(), itemID) != locked.end();
}

// Without the price proxy the answer is 200, the same as for a skin with no stored price.
int32_t ConfigGroupKeys::GetLockTaskDiamondCount(int32_t SkinId) {
    auto prices = ProxyManager::LockTaskDiamondProxy();
    return prices ? prices->GetLockTaskDiamondCount(SkinId) : LockTaskDiamondProxy::DefaultPrice;
}

void ConfigGroupKeys::RemoveIAPLockID(int32_t taskID) {
    if (auto user = ProxyManager::userProxy()) user->RemoveIAPLockID(taskID);
}

void ConfigGroupKeys::RequestByKeys(const std::vector<std::string>& /*keyArr*/,
                                    const std::function<void()>& /*success*/) {}

}  // namespace DrelkGame
