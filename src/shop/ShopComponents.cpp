#include "shop/ShopComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/CurrencyCells.h"
#include "shop/IAPHomeEntrance.h"
#include "shop/PurchaseFailedDialog.h"
#include "shop/PurchaseSuccessCell.h"

namespace DrelkGame {

void RegisterShopComponents() {
    Engine::ComponentRegistry::Register<PurchaseFailedDialog>("PurchaseFailedDialog");
    Engine::ComponentRegistry::Register<IAPHomeEntrance>("IAPHomeEntrance");
    Engine::ComponentRegistry::Register<PurchaseSuccessCell>("PurchaseSuccessCell");
    RegisterCurrencyCells();
}

}  // namespace DrelkGame
