#include "player/proxy/GatherItemActivityProxy.h"

namespace DrelkGame {

GatherItemActivityProxy::GatherItemActivityProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<GatherItemActivityModel>();
}

bool GatherItemActivityProxy::Save() {
    return SaveModel<GatherItemActivityModel>();
}

}  // namespace DrelkGame
