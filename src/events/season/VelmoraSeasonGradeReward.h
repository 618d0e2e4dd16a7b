#pragma once
// One grade row of the season as the game uses it, rebuilt from the "PassReward" table. The
// manager owns the rows; screens hold the same row objects.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/item/RewardItem.h"

namespace DrelkGame {

// design names
class VelmoraSeasonGradeReward {
  public:
    int32_t grade = 0;
    int32_t need_crown = 0;
    int32_t free_claim = 0;
    int32_t bonus_claim = 0;
    int32_t pass_claim = 0;
    int32_t total_crown_num = 0;
    std::string box_image;
    std::optional<RewardItem> free_reward;
    std::optional<RewardItem> bonus_reward;
    std::vector<RewardItem> pass_rewards;
};

}  // namespace DrelkGame
