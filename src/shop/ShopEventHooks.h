#pragma once
// What a shop row's grant does for the timed events beside the shop, inside the grant's save: the
// season pass records its purchase and says what it delivers in place of the row's reward text,
// and a row an event keeps (the piggy bank's) is recorded for it. A payment delivered again at a
// start, with no dialog waiting, so gets the same as one bought just now. The start-up fills it.
#include <functional>
#include <optional>
#include <vector>

#include "player/item/RewardItem.h"

namespace DrelkGame {

class DRShop;

class ShopEventHooks {
  public:
    // For the pass's row: records the pass and answers the rewards it delivers; none for any other.
    std::function<std::optional<std::vector<RewardItem>>(const DRShop& row)> passPurchased;
    // After the pass's rewards are granted (the events' refresh notices).
    std::function<void()> afterPassGranted;
    std::function<void(const DRShop& row)> rowGranted;

    static ShopEventHooks& Get() {
        static ShopEventHooks hooks;
        return hooks;
    }
};

}  // namespace DrelkGame
