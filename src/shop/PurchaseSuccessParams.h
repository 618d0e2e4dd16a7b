#pragma once
// Stand-in until the purchase code brings the purchase success dialog (form 10073): its open data.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "player/item/RewardItem.h"

namespace DrelkGame {

class DRShop;

enum class PurchaseSuccessMode : int32_t {
    PurchassSuccess = 0,
    Congratulation = 1,
    EmailReward = 3,
};

class PurchaseSuccessParams {
  public:
    std::vector<RewardItem> Rewards;
    const DRShop* ShopData = nullptr;
    std::any ItemModel;
    std::function<void()> CloseAction;
    PurchaseSuccessMode Mode = PurchaseSuccessMode::PurchassSuccess;
    // False: collecting plays no flights to the top bar.
    bool ShowFlyEffects = true;
};

}  // namespace DrelkGame
