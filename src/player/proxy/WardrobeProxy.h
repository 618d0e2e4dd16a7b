#pragma once
// Keeps the wardrobe's record, saved in the setting store under the proxy's name.
#include <any>
#include <string>

#include "player/model/WardrobeData.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class WardrobeProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit WardrobeProxy(const std::string& proxyName, std::any data = std::any());

    WardrobeData& Model() { return ModelAs<WardrobeData>(); }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
