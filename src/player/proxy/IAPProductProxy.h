#pragma once
// Keeps the store products recorded for the shop, saved in the setting store under the proxy's name.
#include <any>
#include <string>

#include "player/model/IAPProductModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class IAPProductProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit IAPProductProxy(const std::string& proxyName, std::any data = std::any());

    IAPProductModel& Model() { return ModelAs<IAPProductModel>(); }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
