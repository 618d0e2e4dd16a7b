#include "player/proxy/MatchGameProxy.h"

namespace DrelkGame {

MatchGameProxy::MatchGameProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<MatchGameModel>();
}

bool MatchGameProxy::Save() {
    return SaveModel<MatchGameModel>();
}

}  // namespace DrelkGame
