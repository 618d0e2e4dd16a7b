#pragma once
// One row of the lucky chest's coins: free ones, and a bonus behind a rewarded ad or a VIP
// membership.
#include <cstdint>

namespace DrelkGame {

struct LuckyChestReward {
    int32_t freeRewarCount = 0;  // design name
    int32_t adBonusCount = 0;
};

}  // namespace DrelkGame
