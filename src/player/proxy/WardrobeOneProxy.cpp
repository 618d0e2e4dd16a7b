#include "player/proxy/WardrobeOneProxy.h"

namespace DrelkGame {

WardrobeOneProxy::WardrobeOneProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<WardrobeOneData>();
}

bool WardrobeOneProxy::Save() {
    return SaveModel<WardrobeOneData>();
}

}  // namespace DrelkGame
