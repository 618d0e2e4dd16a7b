#include "shop/ShopComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/CurrencyCells.h"
#include "shop/IAPHomeEntrance.h"
#include "shop/PurchaseFailedDialog.h"

namespace DrelkGame {

void RegisterShopComponents() {
    Engine::ComponentRegistry::Register<PurchaseFailedDialog>("PurchaseFailedDialog");
    Engine::ComponentRegistry::Register<IAPHomeEntrance>("IAPHomeEntrance");
    RegisterCurrencyCells();
}

}  // namespace DrelkGame
