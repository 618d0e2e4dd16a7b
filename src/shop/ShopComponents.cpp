#include "shop/ShopComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/PurchaseFailedDialog.h"

namespace DrelkGame {

void RegisterShopComponents() {
    Engine::ComponentRegistry::Register<PurchaseFailedDialog>("PurchaseFailedDialog");
}

}  // namespace DrelkGame
