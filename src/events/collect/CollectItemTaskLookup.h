#pragma once
// The table lookups of the collect-item tasks: a task's reward picture (its item collection), its
// reward rows, a reward's item row, and the rewards of several tasks summed by item id.
#include <cstdint>
#include <vector>

namespace DrelkGame {

class DRCollectItemTask;
class DRCollectItemTaskReward;
class DRItem;
class DRItemCollection;

class CollectItemTaskLookup {
  public:
    struct ItemCount {
        int32_t id = 0;
        int32_t count = 0;
        bool operator==(const ItemCount&) const = default;
    };

    // Each logs a configuration error and gives none for a missing row.
    static const DRItemCollection* GetItemCollection(const DRCollectItemTask& task);
    static std::vector<const DRCollectItemTaskReward*> GetTaskRewards(const DRCollectItemTask& task);
    static const DRItem* GetRewardItem(const DRCollectItemTaskReward& reward);
    // The tasks' rewards summed per item id, in the order the ids first appear.
    static std::vector<ItemCount> SumTaskRewards(const std::vector<const DRCollectItemTask*>& tasks);
};

}  // namespace DrelkGame
