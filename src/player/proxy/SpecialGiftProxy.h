#pragma once
// Keeps the special gift's configuration, saved in the setting store under the proxy's name.
#include <any>
#include <string>

#include "player/model/SpecialGiftData.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class SpecialGiftProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit SpecialGiftProxy(const std::string& proxyName, std::any data = std::any());

    SpecialGiftData& Model() { return ModelAs<SpecialGiftData>(); }
    // Keeps a copy of the configuration and saves it.
    void UpdateConfig(const SpecialGiftData& data);

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
