#pragma once
// Stand-in until the player state code brings its reward record: one reward as the reward
// pop-ups pass it on (item id, name used for the item-table lookup, count).
#include <cstdint>
#include <string>

namespace DrelkGame {

class RewardItem {
public:
    RewardItem() = default;
    RewardItem(int32_t id, std::string name, int32_t num) : rewardID(id), rewardName(std::move(name)), rewardNum(num) {}

    int32_t rewardID = 0;
    std::string rewardName;
    int32_t rewardNum = 0;
};

}  // namespace DrelkGame
