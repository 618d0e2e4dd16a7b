#pragma once
// Keeps the player's item counts, saved in the setting store under the proxy's name.
#include <any>
#include <string>

#include "player/model/ItemModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class ItemProxy : public BaseProxy {
public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit ItemProxy(const std::string& proxyName, std::any data = std::any());

    ItemModel& Model() { return ModelAs<ItemModel>(); }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
