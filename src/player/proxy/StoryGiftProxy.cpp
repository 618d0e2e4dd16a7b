#include "player/proxy/StoryGiftProxy.h"

namespace DrelkGame {

StoryGiftProxy::StoryGiftProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<StoryGiftConfigModel>();
}

bool StoryGiftProxy::Save() {
    return SaveModel<StoryGiftConfigModel>();
}

}  // namespace DrelkGame
