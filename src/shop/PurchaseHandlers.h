#pragma once
// The grant handlers of the purchase manager, one per handle code, and the shared steps of a
// shop row's grant.
#include <map>
#include <memory>
#include <string>

#include "shop/IAPManager.h"

namespace DrelkGame {

void RegisterPurchaseHandlers(
    std::map<IAPPurchaseHandleCode, std::unique_ptr<IAPManager::PurchaseHandleDelegate>>& dict);
// A shop row's rewards with the first-purchase bonus and the VIP crystals, granted, then shown.
bool GrantShopRow(IAPManager& manager, const DRShop& row, const CompletedPurchase& purchase);
void GrantReward(const RewardItem& reward, const std::string& source);
// Whether the current procedure is the one named.
bool ProcedureIs(const char* name);

}  // namespace DrelkGame
