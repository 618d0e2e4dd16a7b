/*
 * Restores the product model on construction and gives the base class a typed save for it.
 */
#include "player/proxy/IAPProductProxy.h"

namespace DrelkGame {

IAPProductProxy::IAPProductProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<IAPProductModel>();
}

bool IAPProductProxy::Save() {
    return SaveModel<IAPProductModel>();
}

}  // namespace DrelkGame
