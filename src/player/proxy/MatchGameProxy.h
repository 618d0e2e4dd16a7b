#pragma once
// Keeps the tile game's level flags; a new model has an empty level list, saved in the setting store under
// the proxy's name.
#include <any>
#include <string>

#include "player/model/MatchGameModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class MatchGameProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit MatchGameProxy(const std::string& proxyName, std::any data = std::any());

    MatchGameModel& Model() { return ModelAs<MatchGameModel>(); }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
