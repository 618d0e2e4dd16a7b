#pragma once
// The open data of the purchase success dialog (form 10073).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "player/item/RewardItem.h"
#include "shell/ui/UIExtension.h"
#include "shell/ui/UIFormType.h"
#include "ui/UIManager.h"

namespace DrelkGame {

class DRShop;

enum class PurchaseSuccessMode : int32_t {
    PurchassSuccess = 0,  // design name
    Congratulation = 1,
    EmailReward = 3,
};

class PurchaseSuccessParams {
  public:
    // design names
    // For a bought row: what its grant paid, bonus and VIP crystals included.
    std::vector<RewardItem> Rewards;
    const DRShop* ShopData = nullptr;
    // The grant added the first-purchase bonus: the diamonds read as plain numbers.
    bool RewardDoubled = false;
    std::any ItemModel;
    std::function<void()> CloseAction;
    PurchaseSuccessMode Mode = PurchaseSuccessMode::PurchassSuccess;
    // False: collecting plays no flights to the top bar.
    bool ShowFlyEffects = true;

    // The congratulation of a reward pop-up (UIManager::PopRewards); registered at start-up. It
    // never jumps the queue.
    static void Open(UIManager::PurchaseSuccessRequest request) {
        auto data = std::make_shared<PurchaseSuccessParams>();
        data->Rewards = std::move(request.rewards);
        data->CloseAction = std::move(request.close);
        data->Mode = PurchaseSuccessMode::Congratulation;
        data->ShowFlyEffects = request.showFlyEffects;
        UIExtension::OpenUIForm(UIExtension::UI(), UIFormType::PurchaseSuccessDialogExp, std::any(data),
                                request.isEnQueue, false);
    }
};

}  // namespace DrelkGame
