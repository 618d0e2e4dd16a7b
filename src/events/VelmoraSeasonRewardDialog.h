#pragma once
// Stand-in until the season pass code brings its reward dialog (form 10110): its open data.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/item/OldItemData.h"

namespace DrelkGame {

enum class FantasyPassType : int32_t { V1 = 1, V2 = 2 };

class VelmoraSeasonRewardDialog {
  public:
    class Data {
      public:
        std::string Title;
        std::string VipTitle;
        std::string SubText;
        std::vector<OldItemData> ItemDatas;
        std::vector<OldItemData> VipItemDatas;
        std::function<void()> CloseAction;
        int32_t Options = 0;
        FantasyPassType passType = FantasyPassType::V1;
    };
};

}  // namespace DrelkGame
