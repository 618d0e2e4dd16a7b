#include "player/proxy/LockTaskDiamondProxy.h"

namespace DrelkGame {

LockTaskDiamondProxy::LockTaskDiamondProxy(const std::string& proxyName, std::any data) : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<LockTaskDiamondProxyModel>();
}

bool LockTaskDiamondProxy::Save() { return SaveModel<LockTaskDiamondProxyModel>(); }

}  // namespace DrelkGame
