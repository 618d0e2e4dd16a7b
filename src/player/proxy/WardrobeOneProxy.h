#pragma once
// Keeps the second wardrobe record, saved in the setting store under the proxy's name.
#include <any>
#include <string>

#include "player/model/WardrobeOneData.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class WardrobeOneProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit WardrobeOneProxy(const std::string& proxyName, std::any data = std::any());

    WardrobeOneData& Model() { return ModelAs<WardrobeOneData>(); }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
