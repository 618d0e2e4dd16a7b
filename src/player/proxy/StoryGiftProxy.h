#pragma once
// Keeps the story gift's configuration, saved in the setting store under the proxy's name: the
// offer on sale, whether its home button was tapped, and how often it was bought.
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
    // Takes a new configuration; a gift at the saved gift's price keeps its tapped state. Saves.
    void UpdateConfig(const StoryGiftConfigModel& config);
    bool EntryIsClicked();
    // Saved; nothing without a gift.
    void SetEntryIsClicked(bool clicked);
    // A gift with a product id and purchases left.
    bool HasStoryGift();
    // One more purchase; the saved countdown ends. Saves and raises the home buttons' refresh.
    void AddPurchaseNum();

    void OnRegister() override {}
    bool Save() override;
};

}  // namespace DrelkGame
