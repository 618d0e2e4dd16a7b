#pragma once
// One reward: an item id, a name used as the second key of the item lookup, and a count (seconds
// for timed items). The item row is looked up on first use and kept as a copy, so a reward never
// points into a table that was loaded again.
#include <cstdint>
#include <memory>
#include <string>

namespace DrelkGame {

class DRItem;

class RewardItem {
  public:
    RewardItem() = default;
    RewardItem(int32_t id, std::string name, int32_t num)
        : rewardID(id), rewardName(std::move(name)), rewardNum(num) {}

    int32_t rewardID = 0;
    std::string rewardName;
    int32_t rewardNum = 0;

    // The row of rewardID, else the row named rewardName; none (and nothing kept) when neither is
    // in the item table.
    const ::DrelkGame::DRItem* DRItem() const;
    // The row's Type; 1 without a row.
    int32_t RewardType() const;
    // The row's icon; empty without a row.
    std::string RewardImg() const;
    // The amount text under the icon: a duration for timed items, "+n" for diamonds and coins,
    // "xn" for the rest; empty without a row.
    std::string RewardString() const;

  private:
    mutable std::shared_ptr<const ::DrelkGame::DRItem> m_DRItem;
};

}  // namespace DrelkGame
