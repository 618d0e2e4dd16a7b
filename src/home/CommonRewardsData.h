#pragma once
// Stand-in until the home page code brings the common rewards dialog (form 10084): its open data.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/item/RewardItem.h"

namespace DrelkGame {

// Bits of CommonRewardsData::Options.
enum class CommonRewardsOptions : int32_t {
    GlowEffect = 2,
    ParticalBg = 4,
    TrailAnimation = 8,
};

class CommonRewardsData {
  public:
    std::string TitleStr;
    std::string SubTitleStr;
    std::vector<RewardItem> ItemDatas;
    int32_t Options = 0;
    std::function<void()> CloseAction;
};

}  // namespace DrelkGame
