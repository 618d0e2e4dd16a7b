#pragma once
// Keeps the gathering activity's record, saved in the setting store under the proxy's name.
#include <any>
#include <string>

#include "player/model/GatherItemActivityModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class GatherItemActivityProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit GatherItemActivityProxy(const std::string& proxyName, std::any data = std::any());

    GatherItemActivityModel& Model() { return ModelAs<GatherItemActivityModel>(); }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
