#pragma once
// How many coins the task coin product grants (100 until the server says otherwise), and the coin
// task's server configuration; saved in the setting store under the proxy's name. Every change is
// saved at once.
#include <any>
#include <string>

#include "player/model/TaskAddCoinProxyModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class TaskAddCoinProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates a default one and saves it at once.
    explicit TaskAddCoinProxy(const std::string& proxyName, std::any data = std::any());

    TaskAddCoinProxyModel& Model() { return ModelAs<TaskAddCoinProxyModel>(); }
    void SetModel(const CommonBootCoinTaskModel& serverModel);
    // A count below 0 is refused with a log line; the stored count stays.
    void SetTaskDialogCoinCount(int32_t count);
    void SaveData() { Save(); }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
