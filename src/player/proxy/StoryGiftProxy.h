#pragma once
// Keeps the story gift's record, saved in the setting store under the proxy's name.
#include <any>
#include <string>

#include "player/model/StoryGiftConfigModel.h"
#include "shell/proxy/BaseProxy.h"

namespace DrelkGame {

class StoryGiftProxy : public BaseProxy {
  public:
    // Reads the stored model, or creates an empty one and saves it at once.
    explicit StoryGiftProxy(const std::string& proxyName, std::any data = std::any());

    StoryGiftConfigModel& Model() { return ModelAs<StoryGiftConfigModel>(); }

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
