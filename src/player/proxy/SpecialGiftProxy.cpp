/*
 * Restores the special gift's stored configuration on construction and writes the whole model back
 * whenever a new configuration replaces it.
 */
#include "player/proxy/SpecialGiftProxy.h"

namespace DrelkGame {

SpecialGiftProxy::SpecialGiftProxy(const std::string& proxyName, std::any data)
    : BaseProxy(proxyName, std::move(data)) {
    RestoreModel<SpecialGiftData>();
}

void SpecialGiftProxy::UpdateConfig(const SpecialGiftData& data) {
    Model() = data;
    Save();
}

bool SpecialGiftProxy::Save() {
    return SaveModel<SpecialGiftData>();
}

}  // namespace DrelkGame
