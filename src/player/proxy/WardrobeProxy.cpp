/*
 * Restores a wardrobe record through the base proxy on construction and saves it again once the
 * unlocked characters are cleared.
 */
#include "player/proxy/WardrobeProxy.h"

namespace DrelkGame {

WardrobeProxy::WardrobeProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<WardrobeData>();
}

bool WardrobeProxy::Save() {
    return SaveModel<WardrobeData>();
}

void WardrobeProxy::ClearUnlockChara() {
    Model().unlockCharactersList.clear();
    Save();
}

}  // namespace DrelkGame
