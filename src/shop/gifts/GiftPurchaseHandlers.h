#pragma once
// The grant handlers of the offers paid out through the rewards dialog: the special gift, the story
// gift and the extra-steps gift. Their prizes are granted inside the purchase's one save, then shown.
#include <map>
#include <memory>

#include "shop/IAPManager.h"

namespace DrelkGame {

void RegisterGiftPurchaseHandlers(
    std::map<IAPPurchaseHandleCode, std::unique_ptr<IAPManager::PurchaseHandleDelegate>>& dict);

}  // namespace DrelkGame
