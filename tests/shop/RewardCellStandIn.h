#pragma once
// The home page's reward cell stands above the shop; in the shop's tests this one takes its place
// and keeps the text it was asked to show.
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "player/item/RewardItem.h"
#include "ui/input/RewardItemCellBase.h"

class RecordingRewardCell : public DrelkGame::RewardItemCellBase {
  public:
    bool WantsUpdates() const override { return false; }
    void Refresh(const DrelkGame::RewardItem* item, bool) override {
        shown = item ? item->RewardString() : "?";
    }
    std::string shown;

    // Under its own name and under the name the shipped templates use.
    static void Register() {
        Engine::ComponentRegistry::Register<RecordingRewardCell>("RecordingRewardCell");
        Engine::ComponentRegistry::Register<RecordingRewardCell>("RewardItemCellV1");
    }
};
