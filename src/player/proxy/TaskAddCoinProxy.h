#pragma once
// Keeps the coins added to home tasks, saved in the setting store under the proxy's name.
#include <any>
#include <string>

#include "player/model/TaskAddCoinProxyModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class TaskAddCoinProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit TaskAddCoinProxy(const std::string& proxyName, std::any data = std::any());

    TaskAddCoinProxyModel& Model() { return ModelAs<TaskAddCoinProxyModel>(); }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
