#pragma once
// Keeps the gathering activity's record, saved in the setting store under the proxy's name. Each
// setter saves at once; the status setter also asks the home page's buttons to refresh.
#include <any>
#include <cstdint>
#include <string>

#include "player/model/GatherItemActivityModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class GatherItemActivityProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates a new one (all 0, not started) and saves it at once.
    explicit GatherItemActivityProxy(const std::string& proxyName, std::any data = std::any());

    GatherItemActivityModel& Model() { return ModelAs<GatherItemActivityModel>(); }

    void OnRegister() override {}
    bool Save() override;

    void SetTaskIndex(int32_t value);
    void SetCurrentCollectNum(int32_t value);
    void SetTotalCollectNum(int32_t value);
    void SetCycleIndex(int32_t value);
    void SetActivityStatus(GatherItemActivityStatus status);
};

}  // namespace DrelkGame
