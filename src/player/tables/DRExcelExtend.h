#pragma once
// Typed views of the item columns that the reward code switches on, and the order in which reward
// lists show their items.
#include <cstdint>

#include "player/tables/DRItem.h"
#include "player/tables/DRItemCollection.h"

namespace DrelkGame {

enum class ItemCollectType : int32_t {
    None = -1,
    SingleItem = 1,
    FS_Normal = 2,   // design name
    FS_Green = 3,    // design name
    FS_Blue = 4,     // design name
    FS_Purple = 5,   // design name
    FS_Red = 6,      // design name
    FS_VipGift = 7,  // design name
};

enum class ItemWayType : int32_t { None = 0, Amount = 1, Time = 2 };

// How an amount is written (the spelling is the game's).
enum class ItemShowStype : int32_t { Add = 1, Mult = 2, Step = 3, Time = 4, Empty = 5 };  // design name

class DRExcelExtend {
  public:
    // A collection row's id is its kind.
    static ItemCollectType GetItemCollectType(const DRItemCollection& row) {
        return static_cast<ItemCollectType>(row.Id());
    }
    static ItemWayType GetItemWayType(const DRItem& row) { return static_cast<ItemWayType>(row.Type()); }
    static ItemShowStype GetItemShowStype(const DRItem& row) {  // design name
        return static_cast<ItemShowStype>(row.Style());
    }

    // Reward cells mark timed items as infinite, except unlimited lives (item 101), which show their
    // own clock.
    static bool HasInfiniteTag(const DRItem& row);

    // Comparison for sorting reward items by their rows: group first, then priority, both
    // ascending. Negative when a comes first.
    static int32_t SortServerItemData(const DRItem& a, const DRItem& b);
};

}  // namespace DrelkGame
