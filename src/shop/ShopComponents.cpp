/*
 * Enters the shop's component types in the engine's ComponentRegistry, each under a fixed string
 * name, and calls the VIP, currency cell and gift registrations so that one call covers those
 * groups too.
 */
#include "shop/ShopComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/CurrencyCells.h"
#include "shop/GemCell.h"
#include "shop/IAPHomeEntrance.h"
#include "shop/LiveReward.h"
#include "shop/PurchaseAddCrystalView.h"
#include "shop/PurchaseFailedDialog.h"
#include "shop/PurchaseSuccessCell.h"
#include "shop/PurchaseSuccessDialog.h"
#include "shop/ShopDialog.h"
#include "shop/ShopItemCell.h"
#include "shop/gifts/GiftComponents.h"

namespace DrelkGame {

// Templates refer to components by name, so this has to run before a shop template is built from
// them.
void RegisterShopComponents() {
    RegisterVipComponents();
    // The string, not the C++ type name, is the registered key: renaming the class alone leaves
    // the key as it was, while changing the string also means changing the templates that use it.
    Engine::ComponentRegistry::Register<PurchaseFailedDialog>("PurchaseFailedDialog");
    Engine::ComponentRegistry::Register<IAPHomeEntrance>("IAPHomeEntrance");
    Engine::ComponentRegistry::Register<PurchaseSuccessCell>("PurchaseSuccessCell");
    Engine::ComponentRegistry::Register<PurchaseSuccessDialog>("PurchaseSuccessDialog");
    Engine::ComponentRegistry::Register<PurchaseAddCrystalView>("PurchaseAddCrystalView");
    Engine::ComponentRegistry::Register<ShopItemCell>("ShopItemCell");
    Engine::ComponentRegistry::Register<LiveReward>("LiveReward");
    Engine::ComponentRegistry::Register<ShopDialog>("ShopDialog");
    Engine::ComponentRegistry::Register<GemCell>("GemCell");
    RegisterCurrencyCells();
    RegisterGiftComponents();
}

}  // namespace DrelkGame
