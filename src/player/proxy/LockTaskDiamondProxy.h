#pragma once
// Keeps the tasks locked behind diamonds, saved in the setting store under the proxy's name.
#include <any>
#include <string>

#include "player/model/LockTaskDiamondProxyModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class LockTaskDiamondProxy : public BaseProxy {
public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit LockTaskDiamondProxy(const std::string& proxyName, std::any data = std::any());

    LockTaskDiamondProxyModel& Model() { return ModelAs<LockTaskDiamondProxyModel>(); }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
