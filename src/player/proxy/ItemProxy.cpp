#include "player/proxy/ItemProxy.h"

namespace DrelkGame {

ItemProxy::ItemProxy(const std::string& proxyName, std::any data) : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<ItemModel>();
}

bool ItemProxy::Save() { return SaveModel<ItemModel>(); }

}  // namespace DrelkGame
