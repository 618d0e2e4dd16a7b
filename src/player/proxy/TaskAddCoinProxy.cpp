#include "player/proxy/TaskAddCoinProxy.h"

namespace DrelkGame {

TaskAddCoinProxy::TaskAddCoinProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<TaskAddCoinProxyModel>();
}

bool TaskAddCoinProxy::Save() {
    return SaveModel<TaskAddCoinProxyModel>();
}

}  // namespace DrelkGame
