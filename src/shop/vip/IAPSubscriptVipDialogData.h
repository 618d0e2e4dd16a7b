#pragma once
// The open data of the season pass's subscription offer: the offered product and what runs
// around its purchase. Plain data; whoever opens the offer fills what it needs.
#include <functional>

#include "shop/IAPModels.h"

namespace DrelkGame {

struct IAPSubscriptVipDialogData {
    // The offer reads its purchase_id and price.
    IAPDataItemModel VipReward;
    std::function<void()> OnCloseAction;
    int source_type = 0;
    // Given to the purchase request as the success dialog's close action.
    std::function<void()> PurchaseSuccessCloseAction;
    std::function<void()> PurchaseSuccessAction;
    // Given to the purchase request: the success dialog waits in the queue of mutex dialogs.
    bool PurchaseSuccessDialogEnterMutexQueue = false;
    std::function<void()> ClickCloseAction;
};

}  // namespace DrelkGame
