/*
 * Ties each club dialog and panel class to a string name in the engine's component registry.
 * RegisterVipComponents does it all in one pass and keeps no state of its own; the includes are
 * there because Register needs the full class as its template argument.
 */
#include "shop/ShopComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "shop/vip/CurrencyHelpDialogs.h"
#include "shop/vip/GlobalVipClubPanel.h"
#include "shop/vip/GlobalVipDialog.h"
#include "shop/vip/IAPTaskUnlockDialog.h"
#include "shop/vip/NewStorySubscriptionDialog.h"
#include "shop/vip/VipGuideDialogs.h"
#include "shop/vip/VipSubscribeSuccessDialog.h"

namespace DrelkGame {

void RegisterVipComponents() {
    using Engine::ComponentRegistry;
    // The string is the key and is written apart from the class name. Renaming a class leaves its
    // key unchanged, while changing a string breaks whatever looks the component up by it. A new
    // club dialog or panel needs its own line here.
    ComponentRegistry::Register<GlobalVipDialog>("GlobalVipDialog");
    ComponentRegistry::Register<GlobalVipClubPanel>("GlobalVipClubPanel");
    ComponentRegistry::Register<VipSubscribeSuccessDialog>("VipSubscribeSuccessDialog");
    ComponentRegistry::Register<VipSubscribeSuccessPanel>("VipSubscribeSuccessPanel");
    ComponentRegistry::Register<SliverVipGuideDialog>("SliverVipGuideDialog");
    ComponentRegistry::Register<SliverVipGuidePanel>("SliverVipGuidePanel");
    ComponentRegistry::Register<GoldBenefitsGuideDialog>("GoldBenefitsGuideDialog");
    ComponentRegistry::Register<GoldBenefitsGuidePanel>("GoldBenefitsGuidePanel");
    ComponentRegistry::Register<DiamondVipGuideDialog>("DiamondVipGuideDialog");
    ComponentRegistry::Register<DiamondVipGuidePanel>("DiamondVipGuidePanel");
    ComponentRegistry::Register<NewStorySubscriptionDialog>("NewStorySubscriptionDialog");
    ComponentRegistry::Register<NotEnoughCoinDialog>("NotEnoughCoinDialog");
    ComponentRegistry::Register<HowToGetSliverCoinDialog>("HowToGetSliverCoinDialog");
    ComponentRegistry::Register<HowToGetCrystalDialog>("HowToGetCrystalDialog");
    ComponentRegistry::Register<IAPTaskUnlockDialog>("IAPTaskUnlockDialog");
}

}  // namespace DrelkGame
